#include "digital/digital_file.h"
#include "editor/container.h"
#include "editor/layout_file.h"
#include "export/bitmap.h"
#include "export/dxf.h"
#include "export/postscript.h"
#include "host/input.h"
#include "model/catalogue_text.h"
#include "model/layout.h"
#include "pc/disk.h"
#include "platform/config_file.h"
#include "platform/errors.h"
#include "platform/help_file.h"
#include "platform/help_viewer.h"
#include "platform/icons.h"
#include "platform/keys.h"
#include "platform/program_files.h"
#include "platform/sound.h"
#include "platform/view.h"
#include "platform/wait.h"
#include "support/headless/headless.h"
#include "support/home.h"
#include "support/key_event.h"
#include "support/layouts.h"
#include "vdn/picture_reader.h"
#include "vdn/presentation.h"
#include "vdn/program.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>

// Every file that the programs read, each through the reader that the program uses, on the headless host. The first
// byte of an input picks the reader, the rest is the file. Whatever loads is drawn, exported where it can be, and saved
// where the program saves it; and what was saved must load again as it was.

namespace {

namespace fs = std::filesystem;

enum class Reader : std::uint8_t {
    configuration,
    catalogue,
    layout_file,
    layout_text, ///< packed into a layout file by the fuzzer
    digital_file,
    digital_text, ///< the same for a digital-data file
    icons,
    help,
    picture,
    sound,
    count
};

[[noreturn]] void fail(const std::string& fault) {
    std::fprintf(stderr, "FAULT: %s\n", fault.c_str());
    std::abort();
}

// ---- The user: one step at each wait for input, and none after the script.

/// Thrown out of a wait that the script has not foreseen.
struct Stuck {};

std::deque<host::Event> script;

const host::Event close_button = host::CloseAsked{};

/// Plays the script against a piece of the program, which must return before it asks for more.
void play(std::vector<host::Event> steps, const std::function<void()>& program) {
    script.assign(steps.begin(), steps.end());
    const Garde menage([] {
        script.clear();
        headless::desktop.events.clear();
    });
    try {
        program();
    } catch (const Stuck&) {
        fail("the program still waits for the user after the script");
    }
}

// ---- The places of the files.

Home* home;
fs::path program_dir;
/// Where libFuzzer was started, and writes its own files.
fs::path launch_dir;

/// A file as the build ships it.
std::string shipped(std::string_view name) {
    return contents_of(fs::path(PROGRAM_DIR) / name);
}

std::string unpacked(const std::string& file, std::string_view entete) {
    return Decompresser(file, entete).value_or(Conteneur{}).texte;
}

/// The stand-in PC's drives start in the current directory of the process, which is the home directory only while
/// the program starts.
void start_system() {
    fs::current_path(home->path());
    const Garde retour([] { fs::current_path(launch_dir); });
    Initialiser_Systeme({"/S"});
}

void start_as_shipped() {
    write_file(program_dir / FichierCFG, shipped(FichierCFG));
    start_system();
}

// ---- What is done with whatever loads.

void export_all() {
    const EtatGraphique etat;
    Ecran_Total();
    const graphics::Image ecran = Ecran.save(Ecran.bounds());
    for (const FormatPapier& format : {FormatsPapier.front(), FormatsPapier.back()})
        Document_PostScript(format, "FUZZ");
    Document_DXF(true);
    Document_DXF(false);
    Document_BitMap(ecran, OrientationBMP::Paysage, PaletteBMP::Couleurs);
    Document_BitMap(ecran, OrientationBMP::Portrait, PaletteBMP::Gris);
}

/// A file that holds a layout, and the program's ways of loading and saving it.
struct Kind {
    const GenreFichier& genre;
    void (*load)();
    void (*save)();
    std::string& current;
};

const Kind layouts{FichierLYO, Charger_Reseau, [] { Sauvegarder_Reseau(false); }, FichierCourant};
const Kind digital{FichierDCC, Charger_DCCReseau, Sauvegarder_DCCReseau, FichierDCCCourant};

std::string file_name(const Kind& kind, std::string_view base) {
    return std::string(base) + std::string(kind.genre.extension);
}

/// Through the chooser, in which it is the only file. Tells whether it was taken.
bool load(const Kind& kind, const std::string& file) {
    for (const std::string_view name : {"FUZZ", "SAVED"})
        fs::remove(home->path() / file_name(kind, name));
    write_file(home->path() / file_name(kind, "FUZZ"), file);
    Detruire_Reseau();
    kind.current.clear();
    // Enter takes the first row of the list, Space closes a refusal.
    play({key_event(_Entree), key_event(_Espace)}, kind.load);
    return !kind.current.empty();
}

/// Saves what is loaded under a new name, which the save dialog proposes, and returns the text of the file.
std::string save(const Kind& kind) {
    const std::string name = file_name(kind, "SAVED");
    fs::remove(home->path() / name);
    kind.current = pc::disk::full_path(name);
    play({key_event(_Entree), key_event(_Espace)}, kind.save);
    const std::string file = contents_of(home->path() / name);
    if (file.empty())
        fail("a layout that loaded was not saved");
    return unpacked(file, kind.genre.entete);
}

/// Each load reverses the order of the records, so two loads bring the first text back.
void save_and_load_again(const Kind& kind) {
    const auto load_saved = [&] {
        if (!load(kind, contents_of(home->path() / file_name(kind, "SAVED"))))
            fail("a saved layout does not load again");
    };
    const std::string first = save(kind);
    load_saved();
    save(kind);
    load_saved();
    if (save(kind) != first)
        fail("a layout changes on its way through its file");
}

void read_layout(const Kind& kind, const std::string& file) {
    if (!load(kind, file))
        return;
    // A layout file can also be loaded into the layout, beside what is there: Y answers the question.
    if (&kind == &layouts)
        play({key_event(_Entree), key_event('Y'), key_event(_Espace)}, Charger_Reseau);
    export_all();
    save_and_load_again(kind);
}

/// Nothing when it needs another catalogue.
std::optional<ReseauLu> example() {
    return Lire_Objets(unpacked(contents_of(fs::path(EXAMPLES_DIR) / "STATION.LYO"), FichierLYO.entete));
}

/// The example, whose layout shows what the settings change.
void draw_example() {
    if (auto lu = example())
        Remplacer_Reseau(std::move(*lu));
    // Into the track editor, there the grid, zooms in and out, and fitting the layout; then out by the close button.
    play({key_event(_AltE), key_event(_F9), key_event(_F10), key_event(_F10), key_event(_AltF10), key_event(_F6),
          key_event(_F3), close_button, key_event('Y')},
         [] { Executer_Session(Traitement_Session); });
    export_all();
}

// ---- The readers.

void read_configuration(const std::string& file) {
    write_file(program_dir / FichierCFG, file);
    try {
        start_system();
    } catch (const ErreurFatale&) {
        return start_as_shipped();
    }
    draw_example();
    start_as_shipped();
}

bool same(const TypeCatalogue& a, const TypeCatalogue& b) {
    const auto close = [](double x, double y) { return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x)); };
    const auto same_entry = [&](const TypeDonnee& x, const TypeDonnee& y) {
        if (x.Reference != y.Reference || x.Statut != y.Statut || x.Classe != y.Classe ||
            x.Element.size() != y.Element.size())
            return false;
        for (std::size_t i = 0; i < x.Element.size(); ++i)
            if (!close(x.Element[i].LongueurRayon, y.Element[i].LongueurRayon) ||
                !close(x.Element[i].Angle, y.Element[i].Angle))
                return false;
        return true;
    };
    return a.NomMarqueDAT == b.NomMarqueDAT && a.UniteMesure == b.UniteMesure &&
           std::ranges::equal(a.ListeMemRails, b.ListeMemRails, same_entry);
}

void read_catalogue(const std::string& file) {
    const fs::path name = program_dir / "FUZZ.DAT";
    write_file(name, file);
    const auto catalogue = Chargement_Rails_Cfg(name.string());
    if (!catalogue)
        return;

    // As SETUPVDN writes it anew, and adds a piece to it.
    const auto again = Analyser_Catalogue(Texte_Catalogue(*catalogue));
    if (!again || !same(*again, *catalogue))
        fail("a catalogue changes when it is written again");
    const auto existant = Copier_Catalogue(file);
    const TypeDonnee piece{"S1", Normal, TypeClasse::Droit, {{10, 0}}};
    if (!existant || !Analyser_Catalogue(Texte_Catalogue(existant->corps + Texte_Donnee(piece))))
        fail("a piece added to a catalogue that loads makes it unreadable");

    // Each piece laid on a row, beside the example if it can be read with these pieces; then drawn, exported, saved
    // and loaded again. A piece is laid by its reference, as the user lays it: of two namesakes, the first comes.
    const TypeCatalogue ancien = std::exchange(Catalogue, *catalogue);
    Detruire_Reseau();
    constexpr std::size_t MaxPieces = 40;
    for (std::size_t i = 0; i < std::min(Catalogue.ListeMemRails.size(), MaxPieces); ++i)
        lay(Catalogue.ListeMemRails[i].Reference, {{40.0 * i, 0}, 0});
    if (auto lu = example())
        Fusionner_Reseau(std::move(*lu));
    Tracer_Reseau(true);
    export_all();
    save_and_load_again(layouts);
    Catalogue = ancien;
    Detruire_Reseau();
}

void read_icons(const std::string& file) {
    const fs::path name = program_dir / FichierGPH;
    write_file(name, file);
    Chargement_Icones(name.string());
    draw_example();
    Chargement_Icones(Fichier_Programme(FichierGPH));
    Detruire_Reseau();
}

void read_help(const std::string& file) {
    write_file(program_dir / FichierHLP, file);
    if (!Entete_Valide(file))
        return play({key_event(_Espace)}, [] { Aide_HyperTexte("INDEX"); });
    // Every topic that can be reached from the index, each shown page by page.
    std::set<std::string> seen;
    std::deque<std::string> topics{"INDEX"};
    constexpr std::size_t MaxTopics = 20;
    while (!topics.empty() && seen.size() < MaxTopics) {
        const std::string topic = topics.front();
        topics.pop_front();
        if (!seen.insert(topic).second)
            continue;
        const auto pages = Chercher_Sujet(file, topic);
        std::vector<host::Event> steps;
        if (pages) {
            for (const PageHyperTexte& page : *pages)
                for (const LigneHyperTexte& ligne : page)
                    for (const Morceau& morceau : ligne)
                        if (morceau.sujet)
                            topics.push_back(*morceau.sujet);
            steps.assign(pages->size(), key_event('N'));
            steps.push_back(key_event('P'));
        }
        steps.push_back(key_event('Q'));
        steps.push_back(key_event(_Espace));
        play(steps, [&] { Aide_HyperTexte(topic); });
    }
}

void read_picture(const std::string& file) {
    const fs::path name = home->path() / "FUZZ.FND";
    write_file(name, file);
    try {
        play({key_event(_Espace)}, [&] { Ecran_Presentation({"/I" + name.string()}); });
        export_all();
    } catch (const ErreurFatale&) {
    }
    // The other graphics modes show it without its bands.
    if (const auto image = Analyser_Image(file, false))
        for (const BlocImage& bloc : image->blocs)
            Ecran.put(bloc.coin, bloc.image);
    Ecran.clear();
    Nouvelle_Palette(PaletteCouleur63);
}

void read_sound(const std::string& file) {
    const fs::path name = home->path() / "FUZZ.VOC";
    write_file(name, file);
    if (PlayVOCSound(name.string()))
        Attendre([] { return sbReady; }, 60'000, pc::Listen::nothing);
    StopVOCSound();
}

// ---- The seed corpus.

void write_seed(const fs::path& directory, Reader reader, const std::string& name, const std::string& file) {
    write_file(directory / name, static_cast<char>(reader) + file);
}

void write_seeds(const fs::path& directory) {
    const std::string station = contents_of(fs::path(EXAMPLES_DIR) / "STATION.LYO");
    const std::string station_dcc = contents_of(fs::path(EXAMPLES_DIR) / "STATION.DCC");
    write_seed(directory, Reader::configuration, "configuration", shipped(FichierCFG));
    // In UTF-8 behind the mark of its byte order, with characters that the code page has and lacks, in a text and in a
    // name.
    std::string utf8 = "\xEF\xBB\xBF# settings\r\n" + shipped(FichierCFG);
    utf8.replace(utf8.find("Designer ="), 10, "Designer = Łukasz Müller");
    utf8.replace(utf8.find("FichierDAT = "), 13, "FichierDAT = C:\\..\\łukasz\\üdir\\");
    write_seed(directory, Reader::configuration, "configuration_utf8", utf8);
    write_seed(directory, Reader::catalogue, "catalogue", shipped("C-TRACK.DAT"));
    // Two pieces of one reference, of which only the first is ever laid.
    const TypeCatalogue namesakes{
        "Make",
        "cm",
        {{"W1", Normal, TypeClasse::Droit, {{18, 0}}}, {"W1", Normal, TypeClasse::AiguilSimple, {{18, 0}, {30, 30}}}}};
    write_seed(directory, Reader::catalogue, "namesakes", Texte_Catalogue(namesakes));
    // Fields one character short of their lengths, and a CR after each: their lines are cut just after it.
    const std::string cut = "\rX\r\n";
    const auto catalogue_of = [](const std::string& records) {
        return std::string(EnteteFichierDAT) + "\r\nMake\r\nc" + records + std::string(FinFichierDAT) + "\r\n";
    };
    write_seed(directory, Reader::catalogue, "cut_fields_catalogue",
               catalogue_of(cut + "S1234567890" + cut + "1 1 11\r\n18 0\r\n\r\n"));
    // A reference that its cut empties.
    write_seed(directory, Reader::catalogue, "emptied_reference",
               catalogue_of("\r\n" + std::string(MaxNomRef, '\r') + "X\r\n1 1 11\r\n18 0\r\n\r\n"));
    const std::string text(49, 'a'), name(19, 'n'), sound(254, 'H');
    write_seed(directory, Reader::layout_file, "layout_file", station);
    write_seed(directory, Reader::layout_text, "layout_text", unpacked(station, FichierLYO.entete));
    write_seed(directory, Reader::layout_text, "cut_fields_layout",
               unpacked(station, FichierLYO.entete) + "A0\r\n" + text + cut + "1 2 0 0 1\r\n");
    write_seed(directory, Reader::digital_file, "digital_file", station_dcc);
    write_seed(directory, Reader::digital_text, "digital_text", unpacked(station_dcc, FichierDCC.entete));
    std::string digital = unpacked(station_dcc, FichierDCC.entete);
    digital.insert(digital.find("\r\nS496") + 2, "L\r\n5 " + name + cut + sound + cut + "0 10\r\n0\r\n");
    write_seed(directory, Reader::digital_text, "cut_fields_digital", digital);
    write_seed(directory, Reader::icons, "icons", shipped(FichierGPH));
    write_seed(directory, Reader::help, "help", shipped(FichierHLP));
    write_seed(directory, Reader::picture, "picture", shipped("IMAGE.FND"));
    // A sound's blocks give their own lengths, so a cut one still plays.
    constexpr std::size_t SeedSound = 4096;
    write_seed(directory, Reader::sound, "sound", shipped("PRESENTE.VOC").substr(0, SeedSound));
}

} // namespace

/// With `--seeds=DIRECTORY`, writes the seed corpus there and ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    constexpr std::string_view seeds = "--seeds=";
    for (int i = 1; i < *argc; ++i)
        if (const std::string_view argument = (*argv)[i]; argument.starts_with(seeds)) {
            write_seeds(fs::path(argument.substr(seeds.size())));
            std::exit(0);
        }

    launch_dir = fs::current_path();
    home = new Home;
    program_dir = home->own_program_directory();
    headless::desktop.user = [] {
        if (script.empty())
            throw Stuck{};
        headless::desktop.events.push_back(script.front());
        script.pop_front();
        return host::Duration{};
    };
    start_as_shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (static_cast<Reader>(data[0] % static_cast<int>(Reader::count))) {
    case Reader::configuration: read_configuration(file); break;
    case Reader::catalogue: read_catalogue(file); break;
    case Reader::layout_file: read_layout(layouts, file); break;
    case Reader::layout_text: read_layout(layouts, Compresser(FichierLYO.entete, Catalogue.NomMarqueDAT, file)); break;
    case Reader::digital_file: read_layout(digital, file); break;
    case Reader::digital_text: read_layout(digital, Compresser(FichierDCC.entete, Catalogue.NomMarqueDAT, file)); break;
    case Reader::icons: read_icons(file); break;
    case Reader::help: read_help(file); break;
    case Reader::picture: read_picture(file); break;
    case Reader::sound: read_sound(file); break;
    case Reader::count: break;
    }
    return 0;
}
