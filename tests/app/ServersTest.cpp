// The server addresses that the command line accepts.

#include <gtest/gtest.h>

#include "app/Servers.h"

namespace dt {
namespace {

// A kept address loses its trailing slashes, however many, while a path, query, fragment or user
// name refuses the whole of it. Port 65536 is one above the highest, 65535. The last case shows
// that the scheme is accepted in capitals and that the text keeps its spelling.
TEST(ServerBase, KeepsSchemeHostAndPortAndRefusesEverythingElse) {
    const struct {
        const char* given;
        // Empty where the address must be refused.
        const char* base;
    } cases[] = {
        {"http://example.org", "http://example.org"},
        {"https://game.example.org:8443//", "https://game.example.org:8443"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        {"http://[::1", ""},
        {"ftp://example.org", ""},
        {"example.org:8080", ""},
        {"http://example.org/files", ""},
        {"http://example.org?x=1", ""},
        {"http://example.org#top", ""},
        {"http://player@example.org", ""},
        {"http://", ""},
        {"http://example.org:", ""},
        {"http://example.org:65536", ""},
        {"http://exa mple.org", ""},
        {"HTTPS://Example.org", "HTTPS://Example.org"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerBase(c.given), c.base) << c.given;
}

}  // namespace
}  // namespace dt
