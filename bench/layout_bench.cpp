/*
 * Times the editor's work on a big layout. Redrawing and saving leave the layout as it was and
 * repeat in a plain loop; the rest goes through `measure`, which restores the starting state with
 * the clock stopped. Saving and loading run the program's own dialogs, so they need the simulated
 * user for as long as they last.
 */
#include "big_layout.h"
#include "model/selection_edits.h"
#include "platform/guard.h"
#include "support/headless/headless.h"

namespace {

/// Enter takes the first file of the chooser, and closes a message.
Garde user_pressing_enter() {
    headless::desktop.user = [] {
        headless::desktop.events.emplace_back(host::TextTyped{"\r"});
        return host::Duration{};
    };
    // The caller must keep the guard in a named variable: a discarded one would remove the user at
    // once, before any dialog opens.
    return Garde([] { headless::desktop.user = nullptr; });
}

void quick_save() {
    FichierCourant = "C:\\BIG.LYO";
    Sauvegarder_Reseau(false);
}

void select_all() {
    Selectionner_Secteur({{-MaxReel, -MaxReel}, {MaxReel, MaxReel}});
}

/// Times `work`, which leaves the layout unfit for another round until `prepare` has run again.
void measure(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& work) {
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        work();
    }
}

void measure_on_selection(benchmark::State& state, const std::function<void()>& work) {
    // Laid anew each round, so that a copy does not enlarge the next round's layout, nor a
    // deletion leave it nothing to delete.
    const auto prepare = [&] {
        start_big_layout(state);
        select_all();
    };
    measure(state, prepare, work);
}

void redraw(benchmark::State& state) {
    start_big_layout(state);
    for (auto _ : state)
        Tracer_Reseau(true);
}

void save(benchmark::State& state) {
    const Garde user = user_pressing_enter();
    start_big_layout(state);
    for (auto _ : state)
        quick_save();
}

/// From the file chooser to the layout on the screen.
void load(benchmark::State& state) {
    const Garde user = user_pressing_enter();
    start_big_layout(state);
    quick_save();
    // Emptied before each load, because loading into a layout that has pieces asks a further
    // question.
    measure(state, Detruire_Reseau, Charger_Reseau);
    if (std::ssize(ListeRails) != state.range(0))
        state.SkipWithError("the layout did not come back");
}

void empty(benchmark::State& state) {
    const auto prepare = [&] { start_big_layout(state); };
    measure(state, prepare, Detruire_Reseau);
}

void select_sector(benchmark::State& state) {
    start_big_layout(state);
    // Selecting moves no piece, so dropping the selection is preparation enough and the layout is
    // laid once.
    measure(state, Detruire_Selections, select_all);
}

void copy_selection(benchmark::State& state) {
    measure_on_selection(state, [] { Copier_Selection({5, 5}); });
}

void delete_selection(benchmark::State& state) {
    measure_on_selection(state, Supprimer_ObjetsSelectionnes);
}

BENCHMARK(redraw)->Apply(layout_sizes);
BENCHMARK(save)->Apply(layout_sizes);
BENCHMARK(load)->Apply(layout_sizes);
// A fixed count, since the library would choose one from the timed part alone, and laying the
// pieces again each round is not timed.
BENCHMARK(empty)->Apply(layout_sizes)->Iterations(20);
BENCHMARK(select_sector)->Apply(layout_sizes);
BENCHMARK(copy_selection)->Apply(layout_sizes)->Iterations(20);
BENCHMARK(delete_selection)->Apply(layout_sizes)->Iterations(20);

} // namespace
