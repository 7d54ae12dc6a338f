#include "app/web_query.h"

#include <gtest/gtest.h>

#include "app/options.h"

namespace {

using Args = std::vector<std::string>;

TEST(QueryArguments, TakesTheKnownKeysOnly) {
    const struct {
        const char* query;
        Args args;
    } cases[] = {
        {"", {"pogward"}},
        {"?", {"pogward"}},
        {"?seed=1&autoplay=perfect", {"pogward", "--seed", "1", "--autoplay", "perfect"}},
        {"seed=7", {"pogward", "--seed", "7"}},
        // Other keys, options the page must not reach (files, folders) and bare words go.
        {"?data-dir=/etc&summary=x&input=y&fullscreen=0&lang", {"pogward"}},
        {"?lang=fr&&fps=30&", {"pogward", "--lang", "fr", "--fps", "30"}},
        // Escapes are decoded; a broken one stays as written for the parser to refuse.
        {"?lang=f%72&continue=de%63line", {"pogward", "--lang", "fr", "--continue", "decline"}},
        {"?seed=1%2", {"pogward", "--seed", "1%2"}},
        {"?s%65ed=3", {"pogward", "--seed", "3"}},
        {"?lang=a+b", {"pogward", "--lang", "a b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(QueryArguments(c.query), c.args) << c.query;
}

// The arguments go through the command-line parser, which refuses bad values as on the desktop.
TEST(QueryArguments, BadValuesAreRefusedByTheParser) {
    for (const char* q : {"?seed=-1", "?autoplay=cheat", "?fps=0", "?seed=1%2", "?seed="}) {
        const Args args = QueryArguments(q);
        std::vector<const char*> argv;
        for (auto& a : args) argv.push_back(a.c_str());
        Options o;
        std::string error;
        EXPECT_FALSE(ParseOptions(int(argv.size()), argv.data(), o, error)) << q;
        EXPECT_FALSE(error.empty()) << q;
    }
}

}  // namespace
