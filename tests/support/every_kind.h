#pragma once

#include "model/catalogue.h"

/// A catalogue with a piece of each of the twelve kinds, named by its kind's number, and a buffer stop. No piece is
/// symmetrical, and no two of its elements are alike.
inline TypeCatalogue every_kind() {
    return Analyser_Catalogue(std::string(EnteteFichierDAT) +
                              "\nEvery kind\ncm\n"
                              "S11\n1 1 11\n20 0\n"
                              "SSTOP\n1 2 11\n8 0\n"
                              "S255\n1 1 255\n10 0\n"
                              "C12\n1 1 12\n40 30\n"
                              "C127\n1 1 127\n40 15\n"
                              "C21\n2 1 21\n40 10\n30 -25\n"
                              "W22\n2 1 22\n20 0\n40 30\n"
                              "W24\n2 1 24\n20 30\n16 30\n"
                              "W32\n3 1 32\n8 0\n36 30\n30 35\n"
                              "W33\n3 1 33\n20 0\n40 30\n45 -20\n"
                              "W42\n4 1 42\n8 0\n36 30\n30 20\n50 15\n"
                              "W43\n4 1 43\n22 0\n40 30\n5 0\n35 -25\n"
                              "W44\n2 1 44\n10 12\n14 12\n" +
                              std::string(FinFichierDAT))
        .value();
}
