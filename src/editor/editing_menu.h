#pragma once

#include "platform/menu_loop.h"

#include <string>

// The menus of the command loop, and what the editing menus have in common. A menu runs until its `Id` changes.

inline namespace IcoMAIN {

constexpr char idQUIT = '0';
constexpr char idMAIN = '1';
constexpr char idAIDE = '2';
constexpr char idTraceur = 'A';
constexpr char idOutils = 'B';
constexpr char idDisk = 'C';
constexpr char idAccessoires = 'D';
constexpr char idAnnotations = 'E';
constexpr char idFlexRail = 'F';
constexpr char idPlanche = 'G';
constexpr char idSelection = 'H';
constexpr char idDigital = 'I';

/// The action that leads to another menu.
Action Aller(char& Id, char destination);
/// Holds once `Id` has changed.
Condition Menu_Quitte(const char& Id);

/// If the press is one of the right button, opens the pop-up bar and returns true.
bool Proposer_PopUp(char& Id);

/// Whether `Click` lies in the work area.
bool Click_SurPlan();

struct MenuEdition {
    Action titre; ///< fills the left field of the status line
    bool touchesPose = false;
    Action clicGauche; ///< a press in the work area; optional
    std::vector<Commande> commandes;
};

/// Runs a menu that has the shared keys, the pop-up bar and the selection mode.
void Traiter_MenuEdition(char& Id, MenuEdition menu);

} // namespace IcoMAIN
