#include "digital/emergency_key.h"

#include "digital/serial_port.h"
#include "platform/keys.h"
#include "platform/mouse.h"

inline namespace IcoDCC2 {

bool Urgence_EnTete() {
    const auto touche = Touche_EnAttente();
    return touche == _Escape || touche == _AltE;
}

bool Urgence_Demandee() {
    while (KeyPressed() && !Urgence_EnTete())
        Normaliser_Touche();
    return KeyPressed();
}

bool Attendre_SaufUrgence(const Condition& condition) {
    Attendre([&] { return Urgence_Demandee() || condition(); });
    return !Urgence_Demandee();
}

bool Attendre_Relache_SaufUrgence() {
    return Attendre_SaufUrgence(std::not_fn(Souris_Pressee));
}

bool Commandes_Interrompues() {
    // The wait brings in the keys that were typed while bytes went out.
    return ErreurDCC || Attendre(Urgence_Demandee, 0);
}

} // namespace IcoDCC2
