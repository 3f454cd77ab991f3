#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <charconv>

namespace ph {
namespace {

constexpr const char* kWaveNames[] = {"sine", "square", "triangle", "saw", "noise"};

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
            ctx_.Push(key);
            FieldOps<T>::Load(*v, out, ctx_);
            ctx_.Pop();
        }
    }
    void Read(const char* key, std::optional<float>& out) {
        float value = 0;
        if (const Json* v = Get(key)) {
            ctx_.Push(key);
            FieldOps<float>::Load(*v, value, ctx_);
            ctx_.Pop();
            out = value;
        }
    }
    void ReportUnknown(const char* what) {
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            if (std::find(known_.begin(), known_.end(), it.key()) != known_.end()) continue;
            ctx_.Push(it.key());
            ctx_.Error(std::string("unknown key of ") + what);
            ctx_.Pop();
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
    if (!r.isObject()) return;
    if (const Json* wave = r.Get("wave", true)) {
        ctx.Push("wave");
        if (!wave->is_string()) {
            WrongType(ctx, "a waveform name", *wave);
        } else if (auto w = WaveformFromName(wave->get<std::string>())) {
            note.wave = *w;
        } else {
            ctx.Error("unknown waveform \"" + wave->get<std::string>() +
                      "\" (expected sine, square, triangle, saw or noise)");
        }
        ctx.Pop();
    }
    r.Read("frequency", note.frequency, true);
    r.Read("sweepTo", note.sweepTo);
    r.Read("start", note.start);
    r.Read("duration", note.duration, true);
    r.Read("volume", note.volume);
    if (const Json* env = r.Get("envelope")) {
        ctx.Push("envelope");
        ReadEnvelope(*env, note.envelope, ctx);
        ctx.Pop();
    }
    r.Read("partials", note.partials);
    r.ReportUnknown("a note");
}

// Reports `message` at `key` when `ok` is false.
void Expect(LoadContext& ctx, const char* key, bool ok, const std::string& message) {
    if (ok) return;
    ctx.Push(key);
    ctx.Error(message);
    ctx.Pop();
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
bool Audible(float v) {
    return v > 0 && v <= kMaxSoundFrequency;
}

void ValidateNote(const SoundNote& n, LoadContext& ctx) {
    const std::string maxFreq = Num(kMaxSoundFrequency);
    Expect(ctx, "frequency", Audible(n.frequency),
           "must be above 0 and at most " + maxFreq + " Hz, got " + Num(n.frequency));
    if (n.sweepTo)
        Expect(ctx, "sweepTo", Audible(*n.sweepTo),
               "must be above 0 and at most " + maxFreq + " Hz, got " + Num(*n.sweepTo));
    Expect(ctx, "duration", Positive(n.duration), "must be positive, got " + Num(n.duration));
    Expect(ctx, "start", NonNegative(n.start), "must not be negative, got " + Num(n.start));
    Expect(ctx, "duration", !(n.start + n.duration > kMaxSoundSeconds),
           "the note ends at " + Num(n.start + n.duration) + " s, past the longest sound (" +
               Num(kMaxSoundSeconds) + " s)");
    Expect(ctx, "volume", Unit(n.volume), "must be between 0 and 1, got " + Num(n.volume));

    const Envelope& e = n.envelope;
    ctx.Push("envelope");
    Expect(ctx, "attack", NonNegative(e.attack), "must not be negative, got " + Num(e.attack));
    if (e.decay)
        Expect(ctx, "decay", NonNegative(*e.decay), "must not be negative, got " + Num(*e.decay));
    Expect(ctx, "sustain", Unit(e.sustain), "must be between 0 and 1, got " + Num(e.sustain));
    Expect(ctx, "release", NonNegative(e.release), "must not be negative, got " + Num(e.release));
    float used = e.attack + e.decay.value_or(0) + e.release;
    if (Positive(n.duration) && used > n.duration * 1.0001f)
        ctx.Error("attack + decay + release (" + Num(used) + " s) is longer than the note (" +
                  Num(n.duration) + " s)");
    ctx.Pop();

    Expect(ctx, "partials", n.partials.size() <= kMaxPartials,
           "at most " + std::to_string(kMaxPartials) + " partials, got " +
               std::to_string(n.partials.size()));
    Expect(ctx, "partials", n.partials.empty() || n.wave != Waveform::Noise,
           "noise has no harmonics");
    ctx.Push("partials");
    for (size_t i = 0; i < n.partials.size(); ++i) {
        if (Unit(n.partials[i])) continue;
        ctx.PushIndex(i);
        ctx.Error("must be between 0 and 1, got " + Num(n.partials[i]));
        ctx.Pop();
    }
    ctx.Pop();
}

}  // namespace

const char* WaveformName(Waveform wave) {
    return kWaveNames[static_cast<int>(wave)];
}

std::optional<Waveform> WaveformFromName(const std::string& name) {
    for (int i = 0; i < 5; ++i)
        if (name == kWaveNames[i]) return static_cast<Waveform>(i);
    return std::nullopt;
}

bool ReadRecipe(const Json& definition, SoundRecipe& recipe, LoadContext& ctx) {
    size_t before = ctx.errors().size();
    ObjectReader r(definition, ctx);
    if (!r.isObject()) return false;
    r.Read("volume", recipe.volume);
    r.Read("duration", recipe.duration);
    r.Read("seed", recipe.seed);
    if (const Json* notes = r.Get("notes", true)) {
        ctx.Push("notes");
        if (!notes->is_array()) {
            WrongType(ctx, "a list of notes", *notes);
        } else {
            recipe.notes.resize(notes->size());
            for (size_t i = 0; i < recipe.notes.size(); ++i) {
                ctx.PushIndex(i);
                ReadNote((*notes)[i], recipe.notes[i], ctx);
                ctx.Pop();
            }
        }
        ctx.Pop();
    }
    r.ReportUnknown("a sound (volume, duration, seed, notes)");
    return ctx.errors().size() == before;
}

bool ValidateRecipe(const SoundRecipe& recipe, LoadContext& ctx) {
    size_t before = ctx.errors().size();
    Expect(ctx, "notes", !recipe.notes.empty(), "a sound needs at least one note");
    Expect(ctx, "notes", recipe.notes.size() <= kMaxNotes,
           "at most " + std::to_string(kMaxNotes) + " notes, got " +
               std::to_string(recipe.notes.size()));
    Expect(ctx, "volume", Unit(recipe.volume),
           "must be between 0 and 1, got " + Num(recipe.volume));
    if (recipe.duration)
        Expect(ctx, "duration",
               Positive(*recipe.duration) && !(*recipe.duration > kMaxSoundSeconds),
               "must be positive and at most " + Num(kMaxSoundSeconds) + " s, got " +
                   Num(*recipe.duration));
    ctx.Push("notes");
    for (size_t i = 0; i < recipe.notes.size(); ++i) {
        ctx.PushIndex(i);
        ValidateNote(recipe.notes[i], ctx);
        ctx.Pop();
    }
    ctx.Pop();
    return ctx.errors().size() == before;
}

}  // namespace ph
