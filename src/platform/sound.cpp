/*
 * Plays a VOC file through the sound card by DMA, one block at a time. `PlayVOCSound` stops the
 * current sound, loads the new one into `Son` and starts its first block; from then on
 * `Interruption_SB` starts each following block until `NbreJoues` reaches the number of samples.
 * `Son`, `NbreJoues`, `sbPlaying` and `sbReady` are shared between the callers and the interrupt
 * routine.
 */
#include "platform/sound.h"

#include "pc/disk.h"
#include "pc/dma.h"
#include "pc/interrupts.h"
#include "pc/ports.h"
#include "pc/sound_card.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/voc_file.h"

#include <algorithm>
#include <utility>

inline namespace SBlaster {
namespace {

namespace carte = pc::sound_card;
namespace dma = pc::dma;
namespace irq = pc::interrupts;

constexpr std::size_t TailleBloc = 32000;
constexpr std::size_t MaxBlocs = 100;
/// As many samples as the blocks hold, in a file laid out as recorders lay it out. A longer file is refused unread.
const std::size_t TailleMaxVOC = Taille_FichierVOC(MaxBlocs * TailleBloc);
constexpr int MaxEssais = 100;
constexpr int DSPOccupe = 0x80;
constexpr int ModeDMA = 0x48; ///< single transfers from memory, upwards, once

bool CarteInstallee = false;
bool CarteRepond = false;
irq::Handler AncienVecteur = nullptr;
TypeSon Son;
std::size_t NbreJoues = 0; ///< samples handed to the card

int Canal_DMA() {
    return Reglages.sbDMA % dma::channel_count;
}

// Returns the routine that was there before, which `Liberer_Carte` needs to put back.
irq::Handler Changer_Vecteur(irq::Handler routine) {
    return irq::set_vector(static_cast<std::uint8_t>(irq::first_vector + Reglages.sbIRQ), routine);
}

// False when the card has not answered after `MaxEssais` tries, so that an absent card cannot hang
// the program.
bool Reinitialiser_DSP() {
    pc::out(Reglages.sbPort + carte::reset_port, 1);
    pc::out(Reglages.sbPort + carte::reset_port, 0);
    for (int essai = 0; essai < MaxEssais; ++essai) {
        pc::in(Reglages.sbPort + carte::status_port);
        if (pc::in(Reglages.sbPort + carte::data_port) == carte::reset_done)
            return true;
    }
    return false;
}

void Ecrire_DSP(std::initializer_list<int> octets) {
    const int port = Reglages.sbPort + carte::command_port;
    for (const int octet : octets) {
        // The wait for the busy bit is bounded too; after the last try the byte is sent anyway.
        for (int essai = 0; essai < MaxEssais && (pc::in(port)&DSPOccupe); ++essai) {
        }
        pc::out(port, octet);
    }
}

void Definir_Frequence(int frequence) {
    // The card takes 256 less the length of a sample in microseconds, rounded: 11025 Hz gives 91,
    // so 165 is sent. The frequency is a divisor and must not be 0.
    Ecrire_DSP({carte::set_time_constant, 256 - (1'000'000 + frequence / 2) / frequence});
}

void Demarrer_DMA(int longueur) {
    const int canal = Canal_DMA();
    // Both the DMA controller and the card expect the length less one, low byte first: 32000
    // becomes 31999, sent as 0xFF then 0x7C. The length must be at least 1.
    const int compte = longueur - 1;
    // The channel stays masked while its registers are half written, and is opened again once the
    // card has its command.
    pc::out(dma::mask_port, dma::mask_bit + canal);
    // Resets the flip-flop, so that the next byte written counts as the low one.
    pc::out(dma::flip_flop_port, 0);
    pc::out(dma::mode_port, ModeDMA + canal);
    pc::out(2 * canal, dma::memory_address);
    pc::out(2 * canal, dma::memory_address >> 8);
    pc::out(2 * canal + 1, compte);
    pc::out(2 * canal + 1, compte >> 8);
    pc::out(dma::page_ports[canal], dma::memory_address >> 16);
    Ecrire_DSP({carte::play_dma, compte, compte >> 8});
    pc::out(dma::mask_port, canal);
    sbPlaying = true;
    sbReady = false;
}

void Jouer_BlocSuivant() {
    // A sound of 70000 samples goes out as 32000, 32000 and 6000.
    const auto bloc = std::string_view(Son.echantillons).substr(NbreJoues, TailleBloc);
    std::ranges::copy(bloc, dma::memory.begin());
    NbreJoues += bloc.size();
    Demarrer_DMA(static_cast<int>(bloc.size()));
}

void Interruption_SB() {
    pc::out(irq::command_port, irq::end_of_interrupt);
    // Reading the status port acknowledges the interrupt on the card; the write above does so on
    // the interrupt controller.
    pc::in(Reglages.sbPort + carte::status_port);
    sbReady = true;
    sbPlaying = false;
    if (NbreJoues < Son.echantillons.size())
        Jouer_BlocSuivant();
}

void Jouer_Blocs() {
    Definir_Frequence(Son.frequence);
    Jouer_BlocSuivant();
}

bool Charger_VOC(std::string_view nom) {
    auto son = Analyser_VOC(pc::disk::read_file(nom, TailleMaxVOC).value_or(""));
    // The size limit on the file assumes the usual layout, so the samples themselves are counted
    // as well.
    if (!son || son->echantillons.size() > MaxBlocs * TailleBloc)
        return false;
    Son = std::move(*son);
    NbreJoues = 0;
    return true;
}

void PauseVOCSound() {
    if (sbPlaying)
        Ecrire_DSP({carte::halt_dma});
}

void Liberer_Carte() {
    if (!CarteInstallee)
        return;
    // Comes before `CarteInstallee` is cleared, as `StopVOCSound` does nothing without it.
    StopVOCSound();
    Reinitialiser_DSP();
    Changer_Vecteur(AncienVecteur);
    CarteInstallee = sbReady = false;
}

void Installer_Carte() {
    carte::plug_in({.base_port = Reglages.sbPort, .line = Reglages.sbIRQ, .dma_channel = Canal_DMA()});
    AncienVecteur = Changer_Vecteur(Interruption_SB);
    sbReady = CarteRepond = Reinitialiser_DSP();
    CarteInstallee = true;
    if (Reglages.sbIRQ < 8)
        pc::out(irq::mask_port, pc::in(irq::mask_port) & ~(1 << Reglages.sbIRQ));
    Installer_Sortie(Liberer_Carte);
}

} // namespace

void Initialiser_Cfg() {
    CarteInstallee = sbReady = sbPlaying = false;
    Son = {};
    if (CarteSonActive())
        Installer_Carte();
}

bool CarteSonActive() {
    return Reglages.sbIRQ != 0;
}

// True also when there is no card or it does not answer; false means that the file could not be
// loaded.
bool PlayVOCSound(std::string_view nom) {
    if (!CarteInstallee)
        return true;
    StopVOCSound();
    if (!Charger_VOC(nom))
        return false;
    if (CarteRepond)
        Jouer_Blocs();
    return true;
}

void StopVOCSound() {
    if (!CarteInstallee)
        return;
    PauseVOCSound();
    // With no samples left, an interrupt that still arrives finds no next block to start.
    Son = {};
    sbReady = true;
    sbPlaying = false;
}

} // namespace SBlaster
