/*
 * Checks the path from JSON to a usable recipe: ReadRecipe fills the structure, ValidateRecipe
 * checks it, and both report faults through the load context. One test reads a full definition
 * back field by field, and a table pairs faulty definitions with the exact message each must give.
 * The last test skips the JSON and validates a recipe built in code.
 */
#include "platform/audio/SoundRecipe.h"

#include <gtest/gtest.h>

namespace ph {
namespace {

// Returns the messages of whichever step failed: validation runs only on a recipe that was read
// successfully. The file name set here is what puts "sounds.json: " in front of every expected
// message.
std::vector<std::string> Faults(const char* json) {
    PlainLoadContext ctx;
    ctx.file = "sounds.json";
    SoundRecipe recipe;
    if (ReadRecipe(Json::parse(json), recipe, ctx)) ValidateRecipe(recipe, ctx);
    return ctx.errors();
}

TEST(SoundRecipeTest, ReadsEveryParameter) {
    PlainLoadContext ctx;
    SoundRecipe r;
    ASSERT_TRUE(ReadRecipe(Json::parse(R"({"volume": 0.4, "duration": 0.3, "seed": 7, "notes": [
        {"wave": "saw", "frequency": 300, "sweepTo": 150, "start": 0.1, "duration": 0.2, "volume": 0.5,
         "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.5, "release": 0.1},
         "partials": [1, 0.5]},
        {"wave": "noise", "frequency": 4000, "duration": 0.05}]})"),
                           r, ctx))
        << ctx.errors()[0];
    // The values fit together: the first note ends at 0.1 + 0.2 = 0.3 s, the length of the sound,
    // and its attack, decay and release add up to 0.16 s within a note of 0.2 s.
    EXPECT_TRUE(ValidateRecipe(r, ctx));
    EXPECT_FLOAT_EQ(r.volume, 0.4f);
    // Optional fields such as this one, `sweepTo` and `decay` may be dereferenced here only
    // because the JSON above sets them.
    EXPECT_FLOAT_EQ(*r.duration, 0.3f);
    EXPECT_EQ(r.seed, 7u);
    ASSERT_EQ(r.notes.size(), 2u);
    const SoundNote& n = r.notes[0];
    EXPECT_EQ(n.wave, Waveform::Saw);
    EXPECT_FLOAT_EQ(*n.sweepTo, 150);
    EXPECT_FLOAT_EQ(n.start, 0.1f);
    EXPECT_FLOAT_EQ(n.envelope.sustain, 0.5f);
    EXPECT_FLOAT_EQ(*n.envelope.decay, 0.05f);
    EXPECT_EQ(n.partials, (std::vector<float>{1, 0.5f}));
    EXPECT_EQ(r.notes[1].wave, Waveform::Noise);
    // A decay left out stays empty instead of becoming 0. The difference matters, since an
    // envelope without a decay falls over the rest of the note.
    EXPECT_FALSE(r.notes[1].envelope.decay.has_value());
    // Each waveform must survive the trip to its name and back, so a new one needs an entry in
    // both functions.
    for (Waveform w :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise})
        EXPECT_EQ(WaveformFromName(WaveformName(w)), w);
}

TEST(SoundRecipeTest, FaultsNameTheFileThePathAndTheProblem) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // A message is made of the file, the path to the value and the problem. A missing key is
    // reported at the object that lacks it (notes[0]), a wrong value at the key itself
    // (notes[0].wave). Limits can depend on several fields: a start of 9.5 s plus 1 s gives the
    // 10.5 s that is refused, and 0.05 three times gives 0.15 s, too long for a note of 0.1 s.
    // Where a definition has two faults, as with "loop" beside an empty note list, the row also
    // fixes which one comes first.
    const Case cases[] = {
        {R"({"notes": [{"wave": "sinus", "frequency": 440, "duration": 0.1}]})",
         "sounds.json: notes[0].wave: unknown waveform \"sinus\" (expected sine, square, triangle, "
         "saw or noise)"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": -0.1}]})",
         "sounds.json: notes[0].duration: must be positive, got -0.1"},
        {R"({"duration": -1, "notes": [{"wave": "sine", "frequency": 440, "duration": 0.1}]})",
         "sounds.json: duration: must be positive and at most 10 s, got -1"},
        {R"({"notes": [{"wave": "sine", "duration": 0.1}]})",
         "sounds.json: notes[0]: missing \"frequency\""},
        {R"({"notes": [{"frequency": 440, "duration": 0.1}]})",
         "sounds.json: notes[0]: missing \"wave\""},
        {R"({"notes": [{"wave": 3, "frequency": 440, "duration": 0.1}]})",
         "sounds.json: notes[0].wave: expected a waveform name, found an integer"},
        {R"({"notes": [{"wave": "sine", "frequency": "high", "duration": 0.1}]})",
         "sounds.json: notes[0].frequency: expected a number, found a string"},
        {R"({"notes": [{"wave": "sine", "frequency": 0, "duration": 0.1}]})",
         "sounds.json: notes[0].frequency: must be above 0 and at most 20000 Hz, got 0"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "sweepTo": 50000, "duration": 0.1}]})",
         "sounds.json: notes[0].sweepTo: must be above 0 and at most 20000 Hz, got 50000"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1, "pitch": 2}]})",
         "sounds.json: notes[0].pitch: unknown key of a note"},
        {R"({"notes": [], "loop": true})",
         "sounds.json: loop: unknown key of a sound (volume, duration, seed, notes)"},
        {R"({"notes": []})", "sounds.json: notes: a sound needs at least one note"},
        {R"({})", "sounds.json: missing \"notes\""},
        {R"([1, 2])", "sounds.json: expected an object, found a list"},
        {R"({"volume": 2, "notes": [{"wave": "sine", "frequency": 440, "duration": 0.1}]})",
         "sounds.json: volume: must be between 0 and 1, got 2"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1, "start": -0.5}]})",
         "sounds.json: notes[0].start: must not be negative, got -0.5"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "start": 9.5, "duration": 1}]})",
         "sounds.json: notes[0].duration: the note ends at 10.5 s, past the longest sound (10 s)"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1,
                        "envelope": {"attack": 0.05, "decay": 0.05, "release": 0.05}}]})",
         "sounds.json: notes[0].envelope: attack + decay + release (0.15 s) is longer than the "
         "note (0.1 s)"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1, "envelope": {"attack": -1}}]})",
         "sounds.json: notes[0].envelope.attack: must not be negative, got -1"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1, "envelope": {"sustain": 1.5}}]})",
         "sounds.json: notes[0].envelope.sustain: must be between 0 and 1, got 1.5"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1, "envelope": {"hold": 1}}]})",
         "sounds.json: notes[0].envelope.hold: unknown key of an envelope (attack, decay, sustain, "
         "release)"},
        {R"({"notes": [{"wave": "noise", "frequency": 440, "duration": 0.1, "partials": [1, 0.5]}]})",
         "sounds.json: notes[0].partials: noise has no harmonics"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1, "partials": [1, -0.5]}]})",
         "sounds.json: notes[0].partials[1]: must be between 0 and 1, got -0.5"},
        {R"({"notes": [{"wave": "sine", "frequency": 440, "duration": 0.1, "partials": [1, "x"]}]})",
         "sounds.json: notes[0].partials[1]: expected a number, found a string"},
    };
    // Built in a loop because the list is too long to write out. The notes are valid one by one,
    // so their number is the only fault.
    Json notes = Json::array();
    for (int i = 0; i < 20000; ++i)
        notes.push_back({{"wave", "sine"}, {"frequency", 440}, {"duration", 0.1}});
    // Must outlive the loop below: the case stores only the pointer from c_str().
    const std::string manyNotes = Json{{"notes", notes}}.dump();
    // The array has a fixed size, so the cases are copied into a vector that can take the
    // generated one.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({manyNotes.c_str(), "sounds.json: notes: at most 64 notes, got 20000"});
    for (const Case& c : all) {
        // Cut to 200 characters, so that a failure in the case with 20000 notes does not flood the
        // log.
        SCOPED_TRACE(std::string(c.json).substr(0, 200));
        auto faults = Faults(c.json);
        // Ends the test before the next line could index an empty list.
        ASSERT_FALSE(faults.empty());
        // Only the first fault is compared; later ones may follow it.
        EXPECT_EQ(faults[0], c.fault);
    }
}

TEST(SoundRecipeTest, RecipesMadeInCodeAreCheckedToo) {
    SoundRecipe r;
    SoundNote n;
    // JSON has no way to write NaN, so only a recipe made in code can hold it. Every ordered
    // comparison with NaN is false, so the check must accept what is above zero; one that only
    // refused values of zero or less would let it through.
    n.duration = std::numeric_limits<float>::quiet_NaN();
    n.frequency = 440;
    r.notes.push_back(n);
    PlainLoadContext ctx;
    EXPECT_FALSE(ValidateRecipe(r, ctx));
    // No file was set in this context, so the message starts with the path.
    EXPECT_EQ(ctx.errors()[0], "notes[0].duration: must be positive, got nan");
}

}  // namespace
}  // namespace ph
