#include "model/containers.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

struct Piece {
    int number = 7;
};

// A list keeps the blocks of its deleted objects for the next ones, and the sanitizer must still see them as freed.
#ifdef VDN_SANITIZE
TEST(ListDeathTest, APointerKeptToADeletedObjectIsCaught) {
    for (const bool all : {false, true}) {
        TypeListe<Piece> list;
        const Piece& kept = list.Inserer({});
        const Piece& other = list.Inserer({});
        all ? list.Detruire() : list.Supprimer(kept);
        EXPECT_DEATH(std::printf("%d", kept.number), "use-after-poison") << "all: " << all;
        if (!all) {
            EXPECT_EQ(other.number, 7);
        }
        EXPECT_EQ(list.Inserer({.number = 3}).number, 3);
    }
}
#endif

} // namespace
