#pragma once

#include "digital/run_loop.h"
#include "model/contacts.h"
#include "model/electros.h"
#include "model/layout.h"
#include "model/locos.h"
#include "platform/settings.h"
#include "platform/view.h"
#include "support/headless_interface.h"
#include "support/layouts.h"
#include "support/story.h"

/// A run of the interface on COM1, over a plan that the test equips.
class Running : public Story {
protected:
    Running() {
        Definir_Echelle(5);
        Reglages.TempsShutDownDCC = 100;
    }

    /// Each piece is laid below the one before. Its positions show its routes in order.
    TypeElectroDCC& electro(const std::string& reference, int address, int second_address = SansAdresse) {
        TypeElectroDCC& device = *Chercher_Electro(&lay(reference, {{-50, row_ -= 12}}));
        device.Adresse = {address, second_address};
        device.PosReelle = {1, 2, 3};
        return device;
    }
    TypeElectroDCC& turnout(int address) { return electro("W24611", address); }
    TypeElectroDCC& three_way(int first, int second) { return electro("W24630", first, second); }
    TypeElectroDCC& uncoupler(int address) { return electro("S24997", address); }

    static Point place_of(const TypeElectroDCC& device) { return std::get<TypeRail*>(device.ElectroDCCPtr)->Centre; }

    static TypeLocoDCC& loco(int address, const std::string& name = "BR 89") {
        return ListeLocosDCC.Inserer({.Adresse = address, .NomLoco = name});
    }

    User& connect() {
        forget_bytes()
            .sees("COM1: [")
            .press(_Entree)
            .sees("COM1: seems to be correct")
            .press(_Entree)
            .sees("SUSPENDED");
        return sent({97, 97});
    }
    /// Answers the question of "Run DCC".
    User& launch(Touche answer) { return user.press(_AltR).sees("safe but slow").press(answer); }
    /// Up to the running layout, with what was sent on the way forgotten.
    User& go() {
        connect();
        launch('Y').sees("RUNNING");
        return forget_bytes();
    }

    User& forget_bytes() {
        return user.then([this] { interface.take_bytes(); });
    }
    /// Lets every wait run out; these were then the bytes since the last look.
    User& sent(const Bytes& expected) {
        return user.pause(3s).then([=, this] { EXPECT_EQ(interface.take_bytes(), expected); });
    }
    User& coil_is_on() {
        return user.until("a coil is on", [this] { return interface.coil_on(); });
    }
    /// The run ends by itself, after these bytes, with a box that holds this text.
    void ends(const std::string& text, const Bytes& last) {
        user.sees(text);
        sent(last).button_up().press(_Entree);
        play();
        EXPECT_FALSE(interface.port_open());
    }
    void stop() {
        user.press(_Escape).sees("Procedure").press(_Entree);
        play();
    }

    void play() {
        Tracer_CadreDeTravail();
        Tracer_Reseau(true);
        run(Run_Interface);
    }

    HeadlessInterface interface;

private:
    double row_ = 42;
};
