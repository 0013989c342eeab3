/*
 * Catalogue texts are assembled in memory from a head, some records and a tail, then parsed. One
 * test checks what is read from loosely written records, the other that damaged or foreign texts
 * give no catalogue at all.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

namespace {

const std::string head = "[FICHIER DE DONNEES POUR VELDORAN v3.0]\r\nMake\r\ninch\r\n";
const std::string tail = "[FIN DE FICHIER DE DONNEES]\r\n";

TEST(CatalogueFile, TakesAnyNotationAndFindsTheFirstOfTwoNamesakes) {
    // The first number of a record counts its element lines. Mixed line ends, blank lines, remarks
    // and exponents are accepted, the 17-character reference is cut to 12, and nothing after the
    // tail matters.
    Catalogue = Analyser_Catalogue(head + "\r\n\r\nS1234567890123456\r\n1  2 11 remark\r\n 1.8000000000E+01  0\r\n" +
                                   "W2\n2 1 22\n18 0\n36.5 -3E1\n\nW2\n1 1 11\n5 0\n" + tail + "not read")
                    .value();
    EXPECT_EQ(Catalogue.NomMarqueDAT, "Make");
    ASSERT_EQ(Catalogue.ListeMemRails.size(), 3U);
    const TypeDonnee& stop = Catalogue.ListeMemRails[0];
    EXPECT_EQ(stop.Reference, "S12345678901");
    EXPECT_EQ(stop.Statut, Heurtoir);
    EXPECT_EQ(Texte_Longueur(stop.Element[0].LongueurRayon), "18.00in");
    EXPECT_EQ(MemRails::Chercher("W2")->Element[1].Angle, -30);
    EXPECT_EQ(MemRails::Chercher("w2"), nullptr);
    EXPECT_TRUE(Analyser_Catalogue(head + tail).value().ListeMemRails.empty());
}

TEST(CatalogueFile, RefusesWhatIsCutForeignOrCannotBeBuilt) {
    // Each record has a defect of its own, such as a count of zero, a missing element line, or
    // 1e999, which overflows a double.
    for (const char* record : {"S\n0 1 11\n", "S\n1 1 13\n5 0\n", "W\n1 1 22\n5 0\n", "S\n2 1 11\n5 0\n5 0\n",
                               "W\n5 1 42\n5 0\n5 0\n5 0\n5 0\n5 0\n", "S\n1 1 11\nfive 0\n", "S\n1 1 11\nnan 0\n",
                               "C\n1 1 12\n5 1e999\n", "S\n1 1 11\n", "\r\r\r\r\r\r\r\r\r\r\r\rX\n1 1 11\n5 0\n"})
        EXPECT_FALSE(Analyser_Catalogue(head + record + tail)) << record;
    EXPECT_FALSE(Analyser_Catalogue(head + "S\n1 1 11\n5 0\n"));
    EXPECT_FALSE(Analyser_Catalogue("[FICHIER DE DONNEES POUR VELDORAN 2.04]\r\nMake\r\ncm\r\n" + tail));
}

} // namespace
