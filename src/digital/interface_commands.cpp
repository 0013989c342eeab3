#include "digital/interface_commands.h"

#include "digital/serial_port.h"
#include "platform/errors.h"

#include <span>

inline namespace MarkDigital {
namespace {

constexpr int CodeChangerSens = 15;
constexpr int CodeLumiere = 16;
constexpr int CodeShutDown = 32;
constexpr int CodeVert = 33;
constexpr int CodeRouge = 34;
constexpr int CodeFonctions = 64;
constexpr int CodeStart = 96;
constexpr int CodeStop = 97;
constexpr int CodeFeedbacks = 128;

/// Around a change of direction, in hundredths of a second.
constexpr int PauseSens = 7;

/// A question would keep the coil powered for as long as the user thinks it over.
struct TypeBobine {
    Garde sansQuestion = Differer_Fermeture();
};

/// A coil is on, or will be as soon as the interface has its address.
std::optional<TypeBobine> BobineAlimentee;

/// The address of a command that a time-out or a signal cut in two. The interface takes the next byte for it, whatever
/// that was meant to be.
std::optional<std::uint8_t> AdresseDue;

/// False while the address is still due.
bool Achever_Commande() {
    return !AdresseDue || Envoyer_COM(*AdresseDue, [] { AdresseDue.reset(); });
}

void Envoyer_Code(int code, const Action& parti = {}) {
    if (Achever_Commande())
        Envoyer_COM(static_cast<std::uint8_t>(code), parti);
}

/// The address follows only a code that went out: alone, it would read as a command.
void Envoyer_Commande(int code, int adresse) {
    bool parti = false;
    Envoyer_Code(code, [&] {
        parti = true;
        AdresseDue = static_cast<std::uint8_t>(adresse); // 256 goes as 0
        if ((code == CodeVert || code == CodeRouge) && !BobineAlimentee)
            BobineAlimentee.emplace();
    });
    if (parti)
        Achever_Commande();
}

void Oublier_Interface() {
    BobineAlimentee.reset();
    AdresseDue.reset();
}

void Sortie_Maerklin() {
    if (PortCOM_Ouvert())
        ArretUrgence_MaerklinCI();
    Fin_MaerklinCOM();
}

} // namespace

void Initialiser() {
    Oublier_Interface();
    Installer_Sortie(Sortie_Maerklin);
}

bool Initialiser_MaerklinCOM() {
    if (Initialiser_COM(BaudRate::b2400, Parite::pNone, DataBits::d8, StopBits::s2))
        Stop_MaerklinCI();
    if (ErreurDCC)
        Fin_MaerklinCOM();
    return !ErreurDCC;
}

void Fin_MaerklinCOM() {
    Fin_COM();
    Oublier_Interface();
}

void Start_MaerklinCI() {
    Envoyer_Code(CodeStart);
}

void Stop_MaerklinCI() {
    Envoyer_Code(CodeStop);
}

void Fin_MaerklinCI() {
    if (BobineAlimentee)
        ShutDown_ElectroMaerklin();
    Stop_MaerklinCI();
}

void ArretUrgence_MaerklinCI() {
    Fin_MaerklinCI();
    Stop_MaerklinCI();
}

void Vitesse_LocoMaerklin(int adresse, int vitesse, bool lumiere) {
    Envoyer_Commande(vitesse + (lumiere ? CodeLumiere : 0), adresse);
}

void ChangerSens_LocoMaerklin(int adresse, bool lumiere) {
    Vitesse_LocoMaerklin(adresse, 0, lumiere);
    Temporisation(PauseSens);
    Vitesse_LocoMaerklin(adresse, CodeChangerSens, lumiere);
    Temporisation(PauseSens);
    Vitesse_LocoMaerklin(adresse, 0, lumiere);
}

void CommandeTelex_LocoMaerklin(int adresse, int vitesse) {
    Vitesse_LocoMaerklin(adresse, vitesse, true);
}

void FonctionsSpeciales_LocoMaerklin(int adresse, bool f1, bool f2, bool f3, bool f4) {
    Envoyer_Commande(CodeFonctions + f1 + 2 * f2 + 4 * f3 + 8 * f4, adresse);
}

void Initialiser_Loco(int adresse) {
    Vitesse_LocoMaerklin(adresse, 0, false);
    FonctionsSpeciales_LocoMaerklin(adresse, false, false, false, false);
}

void Changer_ElectroMaerklin(int adresse, int fil) {
    Envoyer_Commande(fil == 1 ? CodeRouge : CodeVert, adresse);
}

void ShutDown_ElectroMaerklin() {
    for (int fois = 0; fois < 2; ++fois)
        Envoyer_Code(CodeShutDown, [] { BobineAlimentee.reset(); });
}

void Donner_FeedbacksMaerklin(int nbModules, TypeFeedbackStatut& statut) {
    if (nbModules < 1 || nbModules > MaxFeedbackS88 || !Achever_Commande() ||
        !Envoyer_COM_Unsafe(static_cast<std::uint8_t>(CodeFeedbacks + nbModules)))
        return;
    for (auto& s88 : std::span(statut).first(nbModules))
        for (std::uint8_t& octet : s88) {
            const auto recu = Recevoir_COM();
            if (!recu)
                return;
            octet = *recu;
        }
}

} // namespace MarkDigital
