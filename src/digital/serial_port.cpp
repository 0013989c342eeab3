/*
 * Drives a UART through its registers: received bytes arrive by interrupt, sent bytes go out by
 * polling. The interrupt routine fills a ring buffer that Recevoir_COM empties, while sending
 * waits until the line is ready. `Trouve` keeps the registers as they were found and also marks
 * the port as open. A port is chosen first, then opened, used and closed; a failed opening,
 * sending or receiving sets `ErreurDCC`.
 */
#include "digital/serial_port.h"

#include "graphics/code_page.h"
#include "pc/console.h"
#include "pc/interrupts.h"
#include "pc/ports.h"
#include "pc/uart.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/list_menu.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <array>

inline namespace RS232COM {
namespace {

namespace irq = pc::interrupts;
namespace uart = pc::uart;

/// The time-out of a byte, in hundredths of a second.
constexpr int DelaiCOM = 150;
// The enable bit, bit 0, is clear: each byte raises its own interrupt, and the handler reads just
// one.
constexpr int SansFIFO = 0xC0;

/// What the opening of the port found, for its closing to put back.
struct EtatTrouve {
    irq::Handler vecteur = nullptr;
    std::uint8_t modem = 0;
    // Read from the interrupt identity register, since the FIFO control register at the same
    // offset can only be written.
    std::uint8_t fifo = 0;
    std::uint8_t interruptions = 0;
};

std::optional<EtatTrouve> Trouve;
int IRQCOM = 0;

std::array<std::uint8_t, 1023> TamponCOM;
// The handler writes at `TeteCOM`, the reader takes at `QueueCOM`; equal indices mean an empty
// buffer.
std::size_t TeteCOM = 0;
std::size_t QueueCOM = 0;

std::uint8_t Lire_Registre(int registre) {
    return pc::in(AdresseCOMChoisie + registre);
}

void Ecrire_Registre(int registre, int valeur) {
    pc::out(AdresseCOMChoisie + registre, valeur);
}

// Reading these registers clears the conditions that they report, so nothing stale is left
// pending.
void Purger_Registres() {
    for (const int registre : {uart::data, uart::line_status, uart::modem_status, uart::interrupt_identity})
        Lire_Registre(registre);
}

irq::Handler Changer_Vecteur(irq::Handler routine) {
    return irq::set_vector(static_cast<std::uint8_t>(irq::first_vector + IRQCOM), routine);
}

void Interruption_COM() {
    TamponCOM[TeteCOM] = Lire_Registre(uart::data);
    TeteCOM = (TeteCOM + 1) % TamponCOM.size();
    // Without this command the controller would hold back the interrupts that follow.
    pc::out(irq::command_port, irq::end_of_interrupt);
}

bool Ligne_Prete() {
    return (Lire_Registre(uart::modem_status) & uart::cts) &&
           (Lire_Registre(uart::line_status) & uart::transmitter_empty) == uart::transmitter_empty;
}

bool Attendre_Ligne(const Condition& condition) {
    uart::watch(true);
    const Garde fin([] { uart::watch(false); });
    return Trouve && Attendre(condition, DelaiCOM, pc::Listen::nothing);
}

} // namespace

void Initialiser() {
    Trouve.reset();
    PortCOMChoisi = AdresseCOMChoisie = 0;
    ErreurDCC = false;
    Installer_Sortie(Fin_COM);
}

bool Choisir_PortAdresseCOM() {
    const auto adresses = uart::base_addresses();
    TypeMenu ports;
    for (int n = 1; n <= uart::port_count; ++n)
        ports.push_back(StrTab(NumStr(n) + " COM" + NumStr(n) + ": [" + DecHex(adresses[n - 1]) + "]", 17));
    const auto choix = Menu_EnFenetre("PORT", {180, 140}, {.colonne = 3, .ligne = 2, .nbreLignes = 4}, ports);
    PortCOMChoisi = choix ? static_cast<int>(*choix) + 1 : 0;
    AdresseCOMChoisie = choix ? adresses[*choix] : 0;
    return AdresseCOMChoisie != 0;
}

bool Initialiser_COM(BaudRate vitesse, Parite parite, DataBits bits, StopBits arrets) {
    // Set until the last step succeeds, so each early return leaves the error standing.
    ErreurDCC = true;
    if (PortCOMChoisi == 0 || AdresseCOMChoisie == 0)
        return false;
    IRQCOM = uart::interrupt_lines[PortCOMChoisi - 1];
    TeteCOM = QueueCOM = 0;
    Purger_Registres();

    const int diviseur = static_cast<int>(vitesse);
    // With divisor access on, the data and interrupt-enable registers take the two bytes of the
    // divisor: 1047, for 110 baud, is 4 in the high byte and 23 in the low one.
    Ecrire_Registre(uart::line_control, Lire_Registre(uart::line_control) | uart::divisor_access);
    Ecrire_Registre(uart::interrupt_enable, diviseur >> 8);
    Ecrire_Registre(uart::data, diviseur);
    // Also ends divisor access, without which the interrupt-enable register could not be read back
    // below.
    Ecrire_Registre(uart::line_control, static_cast<int>(parite) | static_cast<int>(bits) | static_cast<int>(arrets));

    Trouve = {.vecteur = Changer_Vecteur(Interruption_COM),
              .modem = Lire_Registre(uart::modem_control),
              .fifo = Lire_Registre(uart::interrupt_identity),
              .interruptions = Lire_Registre(uart::interrupt_enable)};
    // A clear bit lets the line through: for IRQ 4, bit 4. The handler is already in place.
    pc::out(irq::mask_port, pc::in(irq::mask_port) & ~(1 << IRQCOM));
    Ecrire_Registre(uart::modem_control, Trouve->modem | uart::dtr | uart::rts | uart::out2);
    Ecrire_Registre(uart::fifo_control, SansFIFO);
    Ecrire_Registre(uart::interrupt_enable, uart::on_received_data);

    if (const auto& echec = uart::open_failure()) {
        // The message needs the port number, which Fin_COM then sets to 0.
        pc::console::write_line("COM" + NumStr(PortCOMChoisi) + ": cannot open " + graphics::in_code_page(*echec));
        Fin_COM();
        return false;
    }
    ErreurDCC = false;
    return true;
}

void Fin_COM() {
    // Emptied first, so a second call, such as the one at exit, touches no register.
    if (const auto trouve = std::exchange(Trouve, std::nullopt)) {
        Ecrire_Registre(uart::fifo_control, trouve->fifo);
        Ecrire_Registre(uart::modem_control, trouve->modem);
        Ecrire_Registre(uart::interrupt_enable, trouve->interruptions);
        pc::out(irq::mask_port, pc::in(irq::mask_port) | 1 << IRQCOM);
        Changer_Vecteur(trouve->vecteur);
        Purger_Registres();
    }
    // Last, because the register accesses above add to this address.
    PortCOMChoisi = AdresseCOMChoisie = 0;
}

bool PortCOM_Ouvert() {
    return Trouve.has_value();
}

bool Envoyer_COM_Unsafe(std::uint8_t octet) {
    if (Attendre_Ligne(Ligne_Prete)) {
        Ecrire_Registre(uart::data, octet);
        if (!uart::write_failed())
            return true;
    }
    ErreurDCC = true;
    return false;
}

bool Envoyer_COM(std::uint8_t octet, const Action& parti) {
    if (!Envoyer_COM_Unsafe(octet))
        return false;
    if (parti)
        parti();
    if (!ErreurDCC && Reglages.TempsRelaxation > 0)
        Attendre([] { return KeyPressed() || pc::key_queued(); }, Reglages.TempsRelaxation, pc::Listen::nothing);
    return true;
}

std::optional<std::uint8_t> Recevoir_COM() {
    if (!Attendre_Ligne([] { return TeteCOM != QueueCOM; })) {
        ErreurDCC = true;
        return std::nullopt;
    }
    // The index moves on, and the byte is taken from its old place: after 1022 comes 0.
    return TamponCOM[std::exchange(QueueCOM, (QueueCOM + 1) % TamponCOM.size())];
}

} // namespace RS232COM
