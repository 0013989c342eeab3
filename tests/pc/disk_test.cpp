/*
 * Exercises the emulated disk against real files in a home folder that serves as drive C:, while
 * Z: leads from the root of the host's file system. A test lays files down under host names, in
 * UTF-8 or raw bytes, then reaches them by typed paths whose letters are code page bytes and whose
 * other bytes are spelt as % and two hex digits. Results are checked twice: through the disk
 * functions, and directly on the host with std::filesystem. Files often hold their own name as
 * contents, so that a read proves which of several similar names was opened. Relative host names
 * land in the root of C:, which the fixture mounts before a test body runs.
 */
#include "pc/disk.h"

#include "support/home.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace pc::disk;

// The limit for reads where size is not under test: no file size can exceed it.
constexpr std::size_t any_size = std::numeric_limits<std::size_t>::max();

class Disk : public testing::Test {
protected:
    // Members are built before this body runs, so the home folder is in place when mount() looks
    // for it.
    Disk() { EXPECT_TRUE(mount()); }

    Home home;
};

TEST_F(Disk, PathsLeadFromEitherDriveWhateverTheirCaseAndSlashes) {
    write_file("Trains/été 1/plan.lyo", "plan");
    // A host path with no drive letter, whose last two names differ in case from those on disk and
    // have the code page byte for é.
    const std::string outside = home.path().string() + "/trains/\x82t\x82 1/plan.lyo";
    // The folder x does not exist: in a typed path ".." takes away the name before it without
    // looking it up. The last two paths start at the host's root and lead into the home folder,
    // yet full_path() gives them back as paths on C:.
    for (const std::string& path : {std::string("C:\\TRAINS\\\x82T\x82 1\\PLAN.LYO"),
                                    std::string("c:trains/./x/..//\x82t\x82 1/Plan.lyo"), outside, "Z:" + outside}) {
        EXPECT_EQ(read_file(path, any_size), "plan") << path;
        EXPECT_EQ(full_path(path), "C:\\Trains\\\x82t\x82 1\\plan.lyo");
    }
    EXPECT_EQ(to_host("A:PLAN.LYO"), std::nullopt);
    // The length of 3 is needed: built from the literal alone, the string would end at its zero
    // byte and lose the "b".
    EXPECT_EQ(to_host(std::string("a\0b", 3)), std::nullopt);
    EXPECT_EQ(to_host("/../.."), "/");
}

TEST_F(Disk, EveryLetterThatTheCodePageHasInBothFormsFoldsInAName) {
    // The first of each pair is the name on the host in UTF-8, the second the same name typed in
    // code page bytes with some letters in the other case.
    const std::pair<const char*, std::string> names[] = {
        {"CAFÉ.LYO", "caf\x82.lyo"},     {"MÜLLER.LYO", "m\x81ller.lyo"}, {"Ärger.lyo", "\x84rger.LYO"},
        {"garçon.lyo", "GAR\x80ON.LYO"}, {"ÅS.LYO", "\x86s.lyo"},         {"ÆSIR.LYO", "\x91sir.lyo"},
        {"ÖL.LYO", "\x94l.lyo"},         {"año.lyo", "A\xA5O.LYO"},
    };
    for (const auto& [real, typed] : names) {
        write_file(real, real);
        EXPECT_EQ(read_file(typed, any_size), real) << real;
        EXPECT_TRUE(replace_file(typed, "replaced")) << real;
        EXPECT_EQ(contents_of(real), "replaced");
    }
    // Still one entry for each pair, so no replacement made a second file under the typed
    // spelling.
    EXPECT_THAT(list(""), testing::SizeIs(std::size(names)));
    // A letter that the code page lacks stays itself.
    write_file("Ł.LYO", "capital");
    // The typed bytes are those of the small letter, and the file has the capital. The two do not
    // fold together, so the path stays as typed and the read finds nothing.
    EXPECT_EQ(full_path("%C5%82.LYO"), "C:\\%C5%82.LYO");
    EXPECT_FALSE(read_file("%C5%82.LYO", any_size));
}

TEST_F(Disk, EachDriveRemembersItsDirectory) {
    fs::create_directory("plans");
    EXPECT_TRUE(change_directory("PLANS"));
    EXPECT_FALSE(change_directory("missing"));
    // A bare drive letter changes the drive and leaves the directory remembered for the other one,
    // so the return to C: below ends in plans again.
    EXPECT_TRUE(change_directory("Z:"));
    EXPECT_EQ(current_directory(), "Z:\\");
    EXPECT_TRUE(change_directory("C:"));
    EXPECT_EQ(current_directory(), "C:\\plans");

    change_directory("Z:");
    // The folder that C: remembers disappears while Z: is current. Going back must still succeed,
    // and falls back to the root.
    fs::remove("plans");
    EXPECT_TRUE(change_directory("C:"));
    EXPECT_EQ(current_directory(), "C:\\");
}

TEST_F(Disk, EveryListedNameOpensItsOwnFile) {
    // Names that differ only in case, that have no code page form, that contain a separator or a
    // colon, or that hold a byte that is not UTF-8: each must be listed under a name that leads
    // back to it and to no other.
    const std::vector<std::string> names{"plan", "PLAN", "Plan", "東京",   "大阪",
                                         "a\\b", "c:d",  "50%",  "\xFF\n", " blank "};
    for (const std::string& name : names)
        write_file(name, name);
    // From here on come entries that the listing leaves out: a folder, names that start with a
    // dot, a link to nothing and a pipe.
    fs::create_directory(".config");
    write_file(".hidden", "hidden");
    write_file("...", "dots");
    fs::create_symlink("nowhere", "dangling");
    mkfifo("fifo", 0600);

    std::vector<std::string> contents;
    for (const auto& entry : list(""))
        contents.push_back(read_file(entry.name, any_size).value_or("unreadable"));
    EXPECT_THAT(contents, testing::UnorderedElementsAreArray(names));
    // Opening a pipe for reading normally blocks until a writer comes, so a refusal here also
    // shows that the call does not hang.
    EXPECT_EQ(read_file("fifo", any_size), std::nullopt);
    EXPECT_FALSE(replace_file("fifo", "plan"));
}

TEST_F(Disk, AFileIsReadOnlyWhenItHoldsNoMoreThanTheReaderTakes) {
    write_file("plan", "plan");
    write_file("empty", "");
    // The wide type is needed, as 64 << 30 overflows a 32-bit int. The file has a length of 64 GiB
    // but hardly takes up space on file systems that support holes.
    write_sparse_file("huge", "plan", std::uintmax_t{64} << 30);
    // The limit is inclusive: 4 bytes pass a limit of 4 and fail one of 3, and an empty file
    // passes a limit of 0. An empty file gives an empty string, which differs from the nullopt of
    // a refusal.
    const std::tuple<std::string, std::size_t, std::optional<std::string>> cases[] = {
        {"plan", 4, "plan"},
        {"plan", 3, std::nullopt},
        {"empty", 0, ""},
        {"huge", std::size_t{1} << 30, std::nullopt}, // more than the machine holds, refused before a byte is read
        {"Z:/dev/zero", any_size, std::nullopt},      // a device has no size, and no end
    };
    for (const auto& [name, most, contents] : cases)
        EXPECT_EQ(read_file(name, most), contents) << name << " " << most;
}

TEST_F(Disk, EachNameHasASpellingOfItsOwnThatOpensIt) {
    struct Name {
        std::string real;
        std::string spelt;
    };
    // All in one folder, so that names that could be spelt alike meet.
    const std::vector<Name> names{
        {"plan.lyo", "plan.lyo"},
        {"été.lyo", "\x82t\x82.lyo"},
        {"\xC3%A9.lyo", "%C3%25A9.lyo"},
        {"\xE9.lyo", "%E9.lyo"},
        {"%E9.lyo", "%25E9.lyo"},
        {"%25E9.lyo", "%2525E9.lyo"},
        {"%\xE9.lyo", "%%E9.lyo"},
        {"%%E9.lyo", "%%25E9.lyo"},
        {"%e9.lyo", "%25e9.lyo"},
        {"%Ea.lyo", "%25Ea.lyo"},
        {"a\\b:c", "a%5Cb%3Ac"},
        {"%5C%3A", "%255C%253A"},
        {"\x01", "%01"},
        {"%01", "%2501"},
        {"50%", "50%"},
        {"%E", "%E"},
        {"my%20plan.lyo", "my%20plan.lyo"},
        {"%41%7F%00.lyo", "%41%7F%00.lyo"},
        {"東", "%E6%9D%B1"},
    };
    std::vector<std::string> spellings;
    for (const auto& [real, spelt] : names) {
        write_file(real, real);
        spellings.push_back(spelt);
    }
    std::vector<std::string> listed;
    for (const auto& entry : list(""))
        listed.push_back(entry.name);
    // Equal as sets, so no two of the real names share a spelling and none is left out.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(spellings));

    for (const auto& [real, spelt] : names) {
        EXPECT_EQ(read_file(spelt, any_size), real) << spelt;
        // A spelling is already in its final form: full_path() must not escape its % signs a
        // second time.
        EXPECT_EQ(full_path(spelt), "C:\\" + spelt);
    }
}

TEST_F(Disk, ASpeltNameLeadsToItsFileInAnyCaseAndOnEitherDrive) {
    // The folder's name is literally a percent sign, E and 9, while the file's name holds the
    // single byte 0xE9. They are typed as %25E9 and %E9, and mixing them up would lead nowhere.
    write_file("%E9/plan\xE9.lyo", "plan");
    const std::string home_path = from_host(home.path().string());
    for (const std::string& path :
         {std::string("C:\\%25E9\\plan%E9.lyo"), std::string("c:/%25e9/PLAN%e9.LYO"),
          "Z:" + home_path + "\\%25E9\\Plan%E9.lyo", from_host((home.path() / "%E9/plan\xE9.lyo").string())}) {
        EXPECT_EQ(read_file(path, any_size), "plan") << path;
        EXPECT_EQ(full_path(path), "C:\\%25E9\\plan%E9.lyo");
    }
    // The hex digits of an escape fold like letters, so %e9 typed in small letters still finds the
    // existing file and makes no new one.
    EXPECT_TRUE(replace_file("%25e9\\PLAN%e9.LYO", "replaced"));
    EXPECT_EQ(contents_of("%E9/plan\xE9.lyo"), "replaced");
    EXPECT_THAT(list("%25E9"), testing::SizeIs(1));
}

TEST_F(Disk, ANameLeadsToItsOwnSpellingThenToTheFolderTheUserIsInThenToTheNearestSpelling) {
    for (const char* name :
         {"plans/station.lyo", "PLANS/STATION.LYO", "PLANS/Station.lyo", "plans/old.lyo", "plans/OLD.LYO"})
        write_file(name, name);
    // Folders are settled before files. "Plans" is one letter away from plans and four from PLANS,
    // so plans wins. In PLANS, "STATion.lyo" differs by three letters from the stem of both
    // Station.lyo and STATION.LYO, which leaves the extension to tell them apart.
    const std::pair<const char*, const char*> names[] = {
        {"plans\\station.lyo", "C:\\plans\\station.lyo"},
        {"PLANS\\STATION.LYO", "C:\\PLANS\\STATION.LYO"},
        {"plans\\STATION.LYO", "C:\\plans\\station.lyo"},
        {"Plans\\station.LYO", "C:\\plans\\station.lyo"},
        {"pLANS\\STATion.lyo", "C:\\PLANS\\Station.lyo"},
        {"PLANS\\old.lyo", "C:\\PLANS\\old.lyo"}, // a new file: the folder spelt so has none of that name
        {"PLANS\\..\\plans\\Old.lyo", "C:\\plans\\old.lyo"},
        {"plans\\old.LYO", "C:\\plans\\old.lyo"}, // an extension added to the name typed weighs less
    };
    for (const auto& [name, path] : names)
        EXPECT_EQ(full_path(name), path) << name;
    // The folder that the user is in comes before a nearer spelling.
    ASSERT_TRUE(change_directory("PLANS"));
    // By spelling alone plans would be nearer, with one letter of difference against four, but
    // PLANS is the current folder.
    EXPECT_EQ(full_path("C:\\Plans\\station.lyo"), "C:\\PLANS\\Station.lyo");
    // An exact spelling still comes before the current folder.
    EXPECT_EQ(full_path("C:\\plans\\station.lyo"), "C:\\plans\\station.lyo");
}

TEST_F(Disk, ReplacingKeepsTheNameTheLinkAndThePermissions) {
    write_file("store/real.lyo", "old");
    fs::permissions("store/real.lyo", fs::perms(0640));
    fs::create_symlink("store/real.lyo", "plan.lyo");
    // The typed name differs in case from a link, which leads to a file in another folder. The new
    // text must land in that file with its mode 0640 kept, and neither replace the link nor make a
    // PLAN.LYO beside it.
    EXPECT_TRUE(replace_file("PLAN.LYO", "new"));
    EXPECT_EQ(contents_of("store/real.lyo"), "new");
    EXPECT_EQ(fs::status("store/real.lyo").permissions(), fs::perms(0640));
    EXPECT_TRUE(fs::is_symlink("plan.lyo"));
    EXPECT_FALSE(fs::exists("PLAN.LYO"));
}

TEST_F(Disk, AFailedWriteLeavesTheOldFileAndNothingElse) {
    write_file("plan.lyo", "old");
    // Runs in the child process of EXPECT_EXIT, so the file size limit never reaches the test
    // program itself. SIGXFSZ has to be ignored, since by default it would kill the child at the
    // eleventh byte instead of letting the write fail. _exit() hands over the result as exit code,
    // 0 for false, without running exit handlers.
    const auto replace_on_a_full_disk = [] {
        const rlimit ten_bytes{10, 10};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &ten_bytes);
        _exit(replace_file("plan.lyo", std::string(100, 'x')));
    };
    EXPECT_EXIT(replace_on_a_full_disk(), testing::ExitedWithCode(false), "");
    EXPECT_FALSE(replace_file("missing\\plan.lyo", "new"));
    EXPECT_EQ(contents_of("plan.lyo"), "old");
    EXPECT_THAT(list(""), testing::SizeIs(1));
}

TEST_F(Disk, APrivateFileIsNeverWrittenThroughALink) {
    write_file("precious", "kept");
    fs::create_symlink("precious", "work.tmp");
    // The link's name is taken over by a new file, so the text does not reach the file that the
    // link led to.
    EXPECT_TRUE(create_private_file("work.tmp", "scratch"));
    EXPECT_EQ(contents_of("precious"), "kept");
    // symlink_status() looks at the entry itself. Following a link here would report on the target
    // instead.
    EXPECT_EQ(fs::symlink_status("work.tmp").permissions(), fs::perms(0600));
}

TEST_F(Disk, TheProgramsOwnFileIsOfItsSpellingAloneBesideAFileOrFolderOfAnotherCase) {
    write_file("work.tmp", "the user's");
    fs::create_directory("Work.Tmp");
    EXPECT_TRUE(create_private_file("WORK.TMP", "scratch"));
    // With Entry::own the path keeps the spelling given, although a file and a folder of the same
    // letters exist.
    EXPECT_EQ(full_path("WORK.TMP", Entry::own), "C:\\WORK.TMP");
    EXPECT_EQ(contents_of("WORK.TMP"), "scratch");
    remove_file("WORK.TMP");
    // Removing a file that is already gone is accepted, and must not fall back on work.tmp or the
    // folder Work.Tmp.
    remove_file("WORK.TMP");
    EXPECT_EQ(contents_of("work.tmp"), "the user's");
    EXPECT_TRUE(fs::is_directory("Work.Tmp"));
    EXPECT_THAT(list(""), testing::SizeIs(2));
}

TEST_F(Disk, AFileTakesOnlyAFileOfAnotherCaseAndAFolderOnlyAFolder) {
    fs::create_directory("yard.dat");
    write_file("Plans", "a file");
    write_file("PLANS/old.lyo", "old");
    EXPECT_FALSE(is_file("YARD.DAT"));
    // The kind asked for decides which entries may match: the folder yard.dat is passed over for a
    // file, so the name stays as typed, and is taken for a folder.
    EXPECT_EQ(full_path("YARD.DAT", Entry::file), "C:\\YARD.DAT");
    EXPECT_EQ(full_path("YARD.DAT", Entry::folder), "C:\\yard.dat");
    EXPECT_TRUE(replace_file("YARD.DAT", "new"));
    EXPECT_EQ(contents_of("YARD.DAT"), "new");
    // The names on the way are folders.
    EXPECT_EQ(read_file("plans\\old.lyo", any_size), "old");
    EXPECT_TRUE(is_directory("plans"));
    EXPECT_EQ(full_path("plans", Entry::file), "C:\\Plans");
}

TEST_F(Disk, ALinkWhoseTargetIsMissingIsAFileThatWritingMakesBehindIt) {
    fs::create_directory("store");
    fs::create_symlink("store/made.dxf", "DANG.DXF");
    fs::create_symlink("DANG.DXF", "twice.dxf");
    for (const char* name : {"dang.dxf", "twice.dxf"})
        EXPECT_TRUE(is_file(name)) << name;
    EXPECT_EQ(full_path("dang.dxf", Entry::file), "C:\\DANG.DXF");
    // Writing goes through both links, twice.dxf to DANG.DXF to store/made.dxf, and creates the
    // missing file at the end of them. Both links stay as they are.
    EXPECT_TRUE(replace_file("twice.dxf", "drawing"));
    EXPECT_EQ(contents_of("store/made.dxf"), "drawing");
    EXPECT_TRUE(fs::is_symlink("DANG.DXF") && fs::is_symlink("twice.dxf"));
    // A link to itself has no end at which a file could be made, so the write fails.
    fs::create_symlink("loop.dxf", "loop.dxf");
    EXPECT_FALSE(replace_file("loop.dxf", "drawing"));
}

TEST_F(Disk, ADrivesRootIsItsOwnParent) {
    fs::create_directories("plans/yard");
    const std::string home_path = from_host(home.path().string());
    const std::string above = full_path(from_host(home.path().parent_path().string()));
    struct Case {
        std::string current;
        std::string name;
        std::string path;
    };
    const Case cases[] = {
        {"C:\\", "..\\x.lyo", "C:\\x.lyo"},
        {"C:\\", "../x.lyo", "C:\\x.lyo"},
        {"C:\\", "C:\\..\\x.lyo", "C:\\x.lyo"},
        {"C:\\", "c:/../../plans/x.lyo", "C:\\plans\\x.lyo"},
        {"C:\\plans\\yard", "..\\..\\..\\x.lyo", "C:\\x.lyo"},
        {"C:\\plans\\yard", "..\\x.lyo", "C:\\plans\\x.lyo"},
        {"C:\\plans\\yard", "C:..\\x.lyo", "C:\\plans\\x.lyo"},
        {"Z:\\", "..\\x.lyo", "Z:\\x.lyo"},
        {"Z:\\", "z:\\..\\..\\x.lyo", "Z:\\x.lyo"},
        {"Z:\\", "/../x.lyo", "Z:\\x.lyo"},
        // Above C:'s root lies Z:.
        {"Z:\\", "Z:" + home_path + "\\..\\x.lyo", above + "\\x.lyo"},
    };
    for (const auto& [current, name, path] : cases) {
        ASSERT_TRUE(change_directory(current));
        EXPECT_EQ(full_path(name, Entry::file), path) << current << " " << name;
        // Only results on C: are written, as the others lie outside the home folder.
        if (path.starts_with("C:")) {
            EXPECT_TRUE(replace_file(name, "x"));
            remove_file(path);
        }
    }
    EXPECT_FALSE(fs::exists(home.path().parent_path() / "X.LYO"));
}

TEST_F(Disk, MoreLinksOnTheWayThanTheSystemFollowsAreAWriteErrorThatLeavesEveryLink) {
    struct Chain {
        int folder_links;          ///< chain/d0 leads to d1, and so on to the folder "real"
        int file_links;            ///< in it, f0 leads to f1, and so on to "end"
        bool through_here = false; ///< each of those through "here", a link to its own folder
    };
    // Builds the links afresh for each case and returns the typed name of the first. {39, 1} gives
    // d0 to d38, the last leading to "real", and one f0 that leads to "end": 40 links. Without
    // to_a_file "end" is never made, so the last link leads to a missing file. The capitals in D0
    // and F0 make the lookup fold case as well.
    const auto lay = [](const Chain& chain, bool to_a_file) {
        fs::remove_all("chain");
        fs::create_directories("chain/real");
        if (to_a_file)
            write_file("chain/real/end", "old");
        for (int i = 0; i < chain.folder_links; ++i)
            fs::create_symlink(i + 1 < chain.folder_links ? "d" + std::to_string(i + 1) : "real",
                               "chain/d" + std::to_string(i));
        if (chain.through_here)
            fs::create_symlink(".", "chain/real/here");
        for (int i = 0; i < chain.file_links; ++i)
            fs::create_symlink(std::string(chain.through_here ? "here/" : "") +
                                   (i + 1 < chain.file_links ? "f" + std::to_string(i + 1) : "end"),
                               "chain/real/f" + std::to_string(i));
        return std::string(chain.folder_links > 0 ? "chain\\D0" : "chain\\real") + "\\F0";
    };
    // The system follows 40 links in all, wherever they are on the way.
    const Chain chains[] = {{0, 40}, {0, 41}, {39, 1}, {40, 1}, {1, 39}, {1, 40}, {0, 20, true}, {0, 21, true}};
    for (const bool to_a_file : {false, true})
        for (const Chain& chain : chains) {
            // Through "here" each file link costs two, itself and "here": 20 of them make 40 and
            // still pass, 21 make 42 and fail.
            const int links = chain.folder_links + chain.file_links * (chain.through_here ? 2 : 1);
            SCOPED_TRACE(testing::Message() << chain.folder_links << " + " << chain.file_links
                                            << (chain.through_here ? " through here" : "") << " links to "
                                            << (to_a_file ? "a file" : "a missing file"));
            const std::string name = lay(chain, to_a_file);
            // The name counts as a file even when the way to it has too many links. Only the write
            // reports the error.
            EXPECT_TRUE(is_file(name));
            EXPECT_EQ(replace_file(name, "new"), links <= 40);
            EXPECT_EQ(contents_of("chain/real/end"), links <= 40 ? "new" : to_a_file ? "old" : "");
            if (links <= 40) { // and the system reads it back through the same links
                EXPECT_EQ(read_file(name, any_size), "new");
            }
            // Nothing but the links, the folder and its file may remain, which also rules out a
            // leftover from writing.
            for (const auto& entry : fs::recursive_directory_iterator("chain"))
                EXPECT_TRUE(entry.is_symlink() || entry.path().filename() == "real" || entry.path().filename() == "end")
                    << entry.path();
        }
}

TEST_F(Disk, ALinkThatPassesThroughAMissingFolderLeadsNowhere) {
    fs::create_directory("T");
    // Shortened as text, the target would be T/GONE.LYO. The system has to enter NODIR before it
    // can step back, so the link leads nowhere, unlike a typed path, where a missing folder before
    // ".." drops out.
    fs::create_symlink("NODIR/../GONE.LYO", "T/X.LYO");
    EXPECT_FALSE(replace_file("t\\x.lyo", "new"));
    EXPECT_FALSE(fs::exists("T/GONE.LYO"));
    EXPECT_TRUE(fs::is_symlink("T/X.LYO"));
    EXPECT_EQ(std::distance(fs::directory_iterator("T"), {}), 1);
}

TEST_F(Disk, ACurrentDirectoryWhosePathIsTooLongToBeReachedIsNotMounted) {
    {
        // The guard lasts to the end of the block, after which mount() succeeds again in an empty
        // directory.
        const Garde deep = current_directory_out_of_reach();
        EXPECT_FALSE(mount());
    }
    EXPECT_TRUE(mount());
    EXPECT_TRUE(fs::is_empty("."));
}

} // namespace
