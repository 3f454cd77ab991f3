/*
 * Turns a JSON definition into a recipe and checks that its numbers make sense, in two separate
 * passes. ReadRecipe handles shape: it walks the object, its notes and their envelopes through an
 * ObjectReader each, which also finds keys nobody asked for. ValidateRecipe handles ranges and
 * works on recipes made in code as well. Both carry on after most faults, so one load can report
 * many, and both judge success by whether the context's error count grew.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <charconv>

namespace ph {
namespace {

// In the order of Waveform, whose values index this table and are cast back from its positions.
constexpr const char* kWaveNames[] = {"sine", "square", "triangle", "saw", "noise"};

// to_chars writes the shortest text that reads back as the same float, so 0.1f shows as 0.1. It
// adds no terminator, hence the end pointer.
std::string Num(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Reads the keys of one JSON object and remembers which it knew, so the rest can be reported.
class ObjectReader {
  public:
    ObjectReader(const Json& j, LoadContext& ctx) : j_(j), ctx_(ctx) {
        if (!j.is_object()) WrongType(ctx, "an object", j);
    }
    bool isObject() const { return j_.is_object(); }

    // The value under `key`, or null when it is absent (a missing required key is reported).
    const Json* Get(const char* key, bool required = false) {
        known_.emplace_back(key);
        auto it = j_.find(key);
        if (it != j_.end()) return &*it;
        if (required) ctx_.Error(std::string("missing \"") + key + "\"");
        return nullptr;
    }
    template <class T>
    void Read(const char* key, T& out, bool required = false) {
        if (const Json* v = Get(key, required)) {
            PathStep step(ctx_, key);
            FieldOps<T>::Load(*v, out, ctx_);
        }
    }
    // Keeps "not given" apart from 0: an absent key leaves `out` alone, so an unset decay can
    // still mean the rest of the note.
    void Read(const char* key, std::optional<float>& out) {
        float value = 0;
        if (const Json* v = Get(key)) {
            PathStep step(ctx_, key);
            FieldOps<float>::Load(*v, value, ctx_);
            out = value;
        }
    }
    // Must follow the last Get or Read on this object, since a key not asked for yet would count
    // as unknown.
    void ReportUnknown(const char* what) {
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            if (std::find(known_.begin(), known_.end(), it.key()) != known_.end()) continue;
            ctx_.ErrorAt(it.key(), std::string("unknown key of ") + what);
        }
    }

  private:
    const Json& j_;
    LoadContext& ctx_;
    std::vector<std::string> known_;
};

void ReadEnvelope(const Json& j, Envelope& env, LoadContext& ctx) {
    ObjectReader r(j, ctx);
    if (!r.isObject()) return;
    r.Read("attack", env.attack);
    r.Read("decay", env.decay);
    r.Read("sustain", env.sustain);
    r.Read("release", env.release);
    r.ReportUnknown("an envelope (attack, decay, sustain, release)");
}

void ReadNote(const Json& j, SoundNote& note, LoadContext& ctx) {
    ObjectReader r(j, ctx);
    // The reader's constructor has already reported the wrong type; going on would add misleading
    // errors about missing keys.
    if (!r.isObject()) return;
    if (const Json* wave = r.Get("wave", true)) {
        PathStep step(ctx, "wave");
        if (!wave->is_string()) {
            WrongType(ctx, "a waveform name", *wave);
        } else if (auto w = WaveformFromName(wave->get<std::string>())) {
            note.wave = *w;
        } else {
            ctx.Error("unknown waveform \"" + wave->get<std::string>() +
                      "\" (expected sine, square, triangle, saw or noise)");
        }
    }
    r.Read("frequency", note.frequency, true);
    r.Read("sweepTo", note.sweepTo);
    r.Read("start", note.start);
    r.Read("duration", note.duration, true);
    r.Read("volume", note.volume);
    if (const Json* env = r.Get("envelope")) {
        PathStep step(ctx, "envelope");
        ReadEnvelope(*env, note.envelope, ctx);
    }
    r.Read("partials", note.partials);
    r.ReportUnknown("a note");
}

// Negated comparisons so NaN (possible in recipes made in code) fails every check.
bool Positive(float v) {
    return v > 0;
}
bool NonNegative(float v) {
    return v >= 0;
}
bool Unit(float v) {
    return v >= 0 && v <= 1;
}
// The lower bound is exclusive and the upper one inclusive: 0 fails and 20000 passes.
bool Audible(float v) {
    return v > 0 && v <= kMaxSoundFrequency;
}

void ValidateEnvelope(const SoundNote& n, LoadContext& ctx) {
    const Envelope& e = n.envelope;
    PathStep step(ctx, "envelope");
    if (!NonNegative(e.attack)) ctx.ErrorAt("attack", "must not be negative, got " + Num(e.attack));
    if (e.decay && !NonNegative(*e.decay))
        ctx.ErrorAt("decay", "must not be negative, got " + Num(*e.decay));
    if (!Unit(e.sustain)) ctx.ErrorAt("sustain", "must be between 0 and 1, got " + Num(e.sustain));
    if (!NonNegative(e.release))
        ctx.ErrorAt("release", "must not be negative, got " + Num(e.release));
    // An unset decay counts as 0 because it takes whatever time is left. With attack 0.05 and
    // release 0.1 the sum is 0.15 s, which fits a note of 0.2 s but not one of 0.12 s.
    float used = e.attack + e.decay.value_or(0) + e.release;
    // The factor leaves room for float rounding in the sum, about 0.0001 s on a 1 s note. A bad
    // duration gets its own error in ValidateNote, so the comparison is skipped for it.
    if (Positive(n.duration) && used > n.duration * 1.0001f)
        ctx.Error("attack + decay + release (" + Num(used) + " s) is longer than the note (" +
                  Num(n.duration) + " s)");
}

void ValidateNote(const SoundNote& n, LoadContext& ctx) {
    const std::string maxFreq = Num(kMaxSoundFrequency);
    if (!Audible(n.frequency))
        ctx.ErrorAt("frequency",
                    "must be above 0 and at most " + maxFreq + " Hz, got " + Num(n.frequency));
    if (n.sweepTo && !Audible(*n.sweepTo))
        ctx.ErrorAt("sweepTo",
                    "must be above 0 and at most " + maxFreq + " Hz, got " + Num(*n.sweepTo));
    if (!Positive(n.duration)) ctx.ErrorAt("duration", "must be positive, got " + Num(n.duration));
    if (!NonNegative(n.start)) ctx.ErrorAt("start", "must not be negative, got " + Num(n.start));
    // Each part may be in range while the end is not: start 9.5 and duration 1 end at 10.5 s, over
    // the limit of 10. A NaN slips through this comparison but has failed a check above.
    if (n.start + n.duration > kMaxSoundSeconds)
        ctx.ErrorAt("duration", "the note ends at " + Num(n.start + n.duration) +
                                    " s, past the longest sound (" + Num(kMaxSoundSeconds) + " s)");
    if (!Unit(n.volume)) ctx.ErrorAt("volume", "must be between 0 and 1, got " + Num(n.volume));
    ValidateEnvelope(n, ctx);
    if (n.partials.size() > kMaxPartials)
        ctx.ErrorAt("partials", "at most " + std::to_string(kMaxPartials) + " partials, got " +
                                    std::to_string(n.partials.size()));
    // Noise is drawn at random, so there is no fundamental for the partials to be multiples of.
    if (!n.partials.empty() && n.wave == Waveform::Noise)
        ctx.ErrorAt("partials", "noise has no harmonics");
    // Opened only now, because the two errors above name "partials" themselves; from here on the
    // index alone is enough.
    PathStep partials(ctx, "partials");
    for (size_t i = 0; i < n.partials.size(); ++i)
        if (!Unit(n.partials[i]))
            ctx.ErrorAt(i, "must be between 0 and 1, got " + Num(n.partials[i]));
}

}  // namespace

const char* WaveformName(Waveform wave) {
    return kWaveNames[static_cast<int>(wave)];
}

std::optional<Waveform> WaveformFromName(const std::string& name) {
    // The bound must match the length of kWaveNames. Matching is exact, so "Sine" finds nothing.
    for (int i = 0; i < 5; ++i)
        if (name == kWaveNames[i]) return static_cast<Waveform>(i);
    return std::nullopt;
}

bool ReadRecipe(const Json& definition, SoundRecipe& recipe, LoadContext& ctx) {
    // The context may already hold errors from elsewhere, so success means that none were added
    // here, not that there are none.
    size_t before = ctx.errors().size();
    ObjectReader r(definition, ctx);
    if (!r.isObject()) return false;
    r.Read("volume", recipe.volume);
    r.Read("duration", recipe.duration);
    r.Read("seed", recipe.seed);
    if (const Json* notes = r.Get("notes", true)) {
        PathStep step(ctx, "notes");
        if (!notes->is_array()) {
            WrongType(ctx, "a list of notes", *notes);
        } else {
            // New notes start with the defaults of SoundNote, which stay in place for optional
            // keys the JSON leaves out.
            recipe.notes.resize(notes->size());
            for (size_t i = 0; i < recipe.notes.size(); ++i) {
                PathStep item(ctx, i);
                ReadNote((*notes)[i], recipe.notes[i], ctx);
            }
        }
    }
    r.ReportUnknown("a sound (volume, duration, seed, notes)");
    return ctx.errors().size() == before;
}

bool ValidateRecipe(const SoundRecipe& recipe, LoadContext& ctx) {
    size_t before = ctx.errors().size();
    if (recipe.notes.empty()) ctx.ErrorAt("notes", "a sound needs at least one note");
    if (recipe.notes.size() > kMaxNotes)
        ctx.ErrorAt("notes", "at most " + std::to_string(kMaxNotes) + " notes, got " +
                                 std::to_string(recipe.notes.size()));
    if (!Unit(recipe.volume))
        ctx.ErrorAt("volume", "must be between 0 and 1, got " + Num(recipe.volume));
    // An unset duration passes, since the sound then lasts until its last note ends. NaN fails the
    // Positive half.
    if (recipe.duration && !(Positive(*recipe.duration) && !(*recipe.duration > kMaxSoundSeconds)))
        ctx.ErrorAt("duration", "must be positive and at most " + Num(kMaxSoundSeconds) +
                                    " s, got " + Num(*recipe.duration));
    PathStep notes(ctx, "notes");
    // Goes through every note even after a fault, so each bad one is reported under its own index.
    for (size_t i = 0; i < recipe.notes.size(); ++i) {
        PathStep item(ctx, i);
        ValidateNote(recipe.notes[i], ctx);
    }
    return ctx.errors().size() == before;
}

}  // namespace ph
