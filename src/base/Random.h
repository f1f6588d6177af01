#pragma once
// The one source of chance of the game. Rules take a Random& so that a test can seed it or
// script exactly which numbers come next.

#include <cstdint>
#include <deque>
#include <random>

namespace dt {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
    virtual ~Random() = default;

    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A fraction in [0, 1].
    float Value() { return Range(0.0F, 1.0F); }
    // Raw 64 random bits, for identifiers.
    std::uint64_t Bits() { return engine_(); }

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

protected:
    // A fraction in [0, 1); ScriptedRandom overrides it.
    virtual double Unit();

private:
    std::mt19937_64 engine_;
};

// Returns the scripted fractions first, then falls back to the seeded engine.
class ScriptedRandom : public Random {
public:
    using Random::Random;
    void Push(double fraction) { script_.push_back(fraction); }
    // Drops the scripted fractions not drawn yet.
    void Clear() { script_.clear(); }

protected:
    double Unit() override;

private:
    std::deque<double> script_;
};

}  // namespace dt
