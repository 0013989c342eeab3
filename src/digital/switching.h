#pragma once

#include "model/electros.h"

// Driving the solenoids. No operation returns without having sent the coil-off command.

inline namespace IcoDCC2 {

/// How electros look during a run.
CouleursElectro Couleurs_Marche();

/// Draws, under the cab windows, the electros that the next click on this one acts on.
void Tracer_Groupe(const TypeElectroDCC& electro, CouleursElectro couleurs);

/// The electro with an address that is shown at `Click`, or null.
TypeElectroDCC* Electro_Clicke();

/// Switches it, if there is one. The button is still down.
void Cliquer_Electro();

// Both bring every turnout and signal to its stored position, until a key or a failure of the line.

/// Each coil is switched off before the next is powered.
void Initialiser_ElectrosSur();
/// Several coils are powered for one coil-off command.
void Initialiser_ElectrosRapide();

} // namespace IcoDCC2
