/*
 * Builds the JSON text by appending to one string: each collected element becomes one line, with
 * strings going through JsonQuote, measurements through Num and flags through Bool.
 */
#include "platform/ui/ui_tree_json.h"

#include <cstdio>

#include "platform/services/json_text.h"
#include "platform/ui/ui_query.h"
#include "platform/window/screen.h"

namespace rt {

namespace {

std::string Num(double v) {
    // Six significant digits, so 0.1234567 becomes 0.123457. Very large or small values switch to
    // an exponent, which keeps the text well within 32 characters.
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

const char* Bool(bool b) {
    return b ? "true" : "false";
}

}  // namespace

std::string UiTreeJson(World& w) {
    const auto elements = CollectUiElements(w);
    std::string out = "{\"time\": " + Num(w.clock().realTime) +
                      ", \"window\": {\"w\": " + std::to_string(Screen::width()) +
                      ", \"h\": " + std::to_string(Screen::height()) + "}, \"elements\": [";
    bool first = true;
    for (const UiElementInfo& e : elements) {
        // The separator goes before each element but the first, so no comma trails and an empty
        // collection still gives a valid empty array.
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += "{\"name\": " + JsonQuote(e.name) + ", \"path\": " + JsonQuote(e.path) +
               ", \"text\": " + JsonQuote(e.text) + ", \"rect\": {\"x\": " + Num(e.rect.x) +
               ", \"y\": " + Num(e.rect.y) + ", \"w\": " + Num(e.rect.w) +
               ", \"h\": " + Num(e.rect.h) + "}, \"alpha\": " + Num(e.alpha) +
               ", \"active\": " + Bool(e.active) + ", \"interactable\": " + Bool(e.interactable) +
               ", \"button\": " + Bool(e.button) + "}";
    }
    out += "\n]}\n";
    return out;
}

}  // namespace rt
