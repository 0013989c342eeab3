#pragma once

#include <array>
#include <cstdint>

// The commands of the Maerklin Digital interface. Each is tried whatever went before; a failure sets `ErreurDCC`.

inline namespace MarkDigital {

/// Installs the exit procedure that, while the port is open, switches a powered coil off and stops the layout.
/// Comes after `RS232COM::Initialiser`, so that it runs before the port is closed.
void Initialiser();

/// Opens the chosen port and stops the layout. On failure the port is left closed.
bool Initialiser_MaerklinCOM();
/// Closes the port.
void Fin_MaerklinCOM();

void Start_MaerklinCI();
void Stop_MaerklinCI();
// The two ends of a run. They first switch off a coil that is still on.
void Fin_MaerklinCI();
void ArretUrgence_MaerklinCI();

/// `vitesse` is 0 to 15.
void Vitesse_LocoMaerklin(int adresse, int vitesse, bool lumiere);
void ChangerSens_LocoMaerklin(int adresse, bool lumiere);
void CommandeTelex_LocoMaerklin(int adresse, int vitesse);
void FonctionsSpeciales_LocoMaerklin(int adresse, bool f1, bool f2, bool f3, bool f4);
void Initialiser_Loco(int adresse);

/// Powers the coil on the red wire (1) or else the green one of an address from 1 to 256. Until it is switched off,
/// the close button's question is put off.
void Changer_ElectroMaerklin(int adresse, int fil);
void ShutDown_ElectroMaerklin();

constexpr int NbFeedbackSockets = 16;
constexpr int MaxFeedbackS88 = 31;

/// The replies of the s88 modules, the first at index 0: sockets 1 to 8, then 9 to 16, from the highest bit down.
using TypeFeedbackStatut = std::array<std::array<std::uint8_t, 2>, MaxFeedbackS88>;

/// Reads the first modules. What does not come in time stays as it was.
void Donner_FeedbacksMaerklin(int nbModules, TypeFeedbackStatut& statut);

// Contacts, modules and sockets are numbered from 1; contact 0 is on module 0.
constexpr int Numero_Feedback(int s88, int socket) {
    return (s88 - 1) * NbFeedbackSockets + socket;
}

constexpr int Numero_s88(int contact) {
    return (contact + NbFeedbackSockets - 1) / NbFeedbackSockets;
}

constexpr int Numero_Socket(int contact) {
    return (contact - 1) % NbFeedbackSockets + 1;
}

/// Whether a contact is occupied.
constexpr bool Feedback_Active(const TypeFeedbackStatut& statut, int contact) {
    const int rang = Numero_Socket(contact) - 1;
    return statut[Numero_s88(contact) - 1][rang / 8] & 0x80 >> rang % 8;
}

} // namespace MarkDigital
