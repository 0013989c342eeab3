#pragma once

#include <cstdint>
#include <optional>

inline namespace CrtBis {

/// A character's code, or `_Ext` plus the scan code of a key that types none.
using Touche = std::uint16_t;

constexpr Touche _BackSp = 8, _Tab = 9, _Entree = 13, _Escape = 27, _Espace = 32;
constexpr Touche _Ext = 1000;
constexpr Touche _AltQ = 1016, _AltW = 1017, _AltE = 1018, _AltR = 1019, _AltT = 1020, _AltY = 1021, _AltU = 1022,
                 _AltI = 1023, _AltO = 1024, _AltP = 1025;
constexpr Touche _AltA = 1030, _AltS = 1031, _AltD = 1032, _AltF = 1033, _AltG = 1034, _AltH = 1035, _AltJ = 1036,
                 _AltK = 1037, _AltL = 1038;
constexpr Touche _AltZ = 1044, _AltX = 1045, _AltC = 1046, _AltV = 1047, _AltB = 1048, _AltN = 1049, _AltM = 1050;
constexpr Touche _F1 = 1059, _F2 = 1060, _F3 = 1061, _F4 = 1062, _F5 = 1063, _F6 = 1064, _F7 = 1065, _F8 = 1066,
                 _F9 = 1067, _F10 = 1068;
constexpr Touche _Debut = 1071, _Haut = 1072, _Gauche = 1075, _Droite = 1077, _Fin = 1079, _Bas = 1080, _Ins = 1082,
                 _Del = 1083;
constexpr Touche _AltF1 = 1104, _AltF2 = 1105, _AltF3 = 1106, _AltF4 = 1107, _AltF5 = 1108, _AltF6 = 1109,
                 _AltF7 = 1110, _AltF8 = 1111, _AltF9 = 1112, _AltF10 = 1113;

constexpr Touche MajNorm(Touche touche) {
    return touche >= 'a' && touche <= 'z' ? static_cast<Touche>(touche - 'a' + 'A') : touche;
}

/// The next key, which stays in the buffer. Never sleeps.
std::optional<Touche> Touche_EnAttente();
bool KeyPressed();
/// Waits for a key and takes it.
Touche Normaliser_Touche();
/// Drops every key typed so far, also those that the desktop has not handed over yet. Clicks, and the keys typed
/// afterwards, keep their order.
void Vide_Clavier();

// As they were at the key or click being handled.
bool AltPresse();
bool CtrlPresse();
bool ShiftPresse();

void Attendre_AltRelache();
void Attendre_CtrlRelache();
void Attendre_ShiftRelache();

} // namespace CrtBis
