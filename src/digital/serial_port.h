#pragma once

#include "platform/wait.h"

#include <cstdint>
#include <optional>

// The serial driver. Its waits keep the user's keys and clicks, and the close button, for the next wait.

inline namespace RS232COM {

/// 1 to 4, and its base address; 0 for none.
inline int PortCOMChoisi = 0;
inline std::uint16_t AdresseCOMChoisie = 0;

/// A byte could not be sent or did not come. Only opening the port clears it.
inline bool ErreurDCC = false;

// The line settings, by the values that they put in the UART's registers.
enum class BaudRate {
    b110 = 1047,
    b150 = 768,
    b300 = 384,
    b600 = 192,
    b1200 = 96,
    b2400 = 48,
    b4800 = 24,
    b9600 = 12,
    b19200 = 6,
    b38400 = 3,
    b57600 = 2,
    b115200 = 1
};
enum class Parite { pNone = 0x00, pOdd = 0x08, pEven = 0x18, pMark = 0x28, pSpace = 0x38 };
enum class DataBits { d5, d6, d7, d8 };
enum class StopBits { s1 = 0, s2 = 4 };

/// Installs `Fin_COM` as an exit procedure.
void Initialiser();

/// The port menu. False when it is cancelled or the port has no device.
bool Choisir_PortAdresseCOM();

/// Opens the chosen port. When its device cannot be opened, the console is told why.
bool Initialiser_COM(BaudRate vitesse, Parite parite, DataBits bits, StopBits arrets);
/// Closes the port once its last byte has left, and forgets the choice.
void Fin_COM();
bool PortCOM_Ouvert();

/// Sends a byte as soon as the line is ready. False when it was dropped.
bool Envoyer_COM_Unsafe(std::uint8_t octet);
/// The same, then the relaxation pause, which a key ends. `parti` is run as soon as the byte is out: a signal may end
/// the program during the pause.
bool Envoyer_COM(std::uint8_t octet, const Action& parti = {});

/// The oldest byte received, or nothing after the time-out.
std::optional<std::uint8_t> Recevoir_COM();

} // namespace RS232COM
