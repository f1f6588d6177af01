#include "base/Masked.h"

#include <random>

namespace dt::detail {

// Masks only need to differ between runs and values; they are not a secret.
std::uint64_t NextMask() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine() | 1U;
}

}  // namespace dt::detail
