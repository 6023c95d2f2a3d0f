/*
 * Formats CLI11 help in German within kBreite columns. The constructor relabels CLI11's fixed
 * headings. zeile and umbrechen put a name in a left column kLinkeSpalte wide and wrap its
 * description beside it. make_usage builds the call line from the non-help options, the arguments
 * and a command placeholder. make_help assembles usage, description, arguments, option groups,
 * commands and footer. All widths count UTF-8 characters through spalten, not bytes.
 */
#include "kommandozeile/Hilfeformat.h"

#include <algorithm>
#include <vector>

namespace quasaron {

namespace {

std::string Leer(std::size_t n) {
    return std::string(n, ' ');
}

void RechtsKuerzen(std::string& s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

bool IstHilfe(const CLI::App* app, const CLI::Option* o) {
    return o == app->get_help_ptr() || o == app->get_help_all_ptr();
}

} // namespace

Hilfeformat::Hilfeformat() {
    column_width(kLinkeSpalte);
    // label maps CLI11's own keys to German text; the later get_label calls return these texts.
    label("Usage", "Aufruf");
    label("Positionals", "Argumente");
    label("Subcommands", "Befehle");
    label("SUBCOMMAND", "BEFEHL");
}

std::size_t Hilfeformat::spalten(std::string_view text) {
    std::size_t n = 0;
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): "Ä" is the two bytes C3
    // 84, and only C3 is counted, giving one column.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Hilfeformat::umbrechen(std::string_view text, std::size_t breite, std::size_t einzug) {
    std::string aus;
    bool ersteZeile = true;
    std::size_t anfang = 0;
    // The loop runs while anfang is at most the size, so an empty text still gives one empty line
    // and a text ending in a line feed gives a last empty line.
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string_view absatz = text.substr(anfang, ende - anfang);
        // Blanks at the start of a line are kept, also on its wrapped lines.
        const std::size_t vorne = std::min(absatz.find_first_not_of(' '), absatz.size());
        const std::string eigenerEinzug(vorne, ' ');
        std::string zeile = eigenerEinzug;
        auto ausgeben = [&] {
            RechtsKuerzen(zeile);
            // The first output line gets no indent because the caller places it after the left
            // column; every later line starts with einzug blanks.
            if (!ersteZeile) aus += "\n" + Leer(einzug);
            aus += zeile;
            ersteZeile = false;
        };
        std::size_t p = vorne;
        bool leer = true;
        while (p < absatz.size()) {
            const std::size_t q = std::min(absatz.find(' ', p), absatz.size());
            const std::string_view wort = absatz.substr(p, q - p);
            if (!wort.empty()) {
                // The check needs a line that already holds a word, so a word longer than breite
                // still goes on a line of its own, unbroken. Example with breite 10: "abc" plus 1
                // plus the 7 of "defghij" is 11, so the line breaks.
                if (!leer && spalten(zeile) + 1 + spalten(wort) > breite) {
                    ausgeben();
                    zeile = eigenerEinzug;
                    leer = true;
                }
                if (!leer) zeile += ' ';
                zeile += wort;
                leer = false;
            }
            // Runs of blanks produce empty words, which are skipped, so inside a line they shrink
            // to a single blank.
            p = q + 1;
        }
        ausgeben();
        anfang = ende + 1;
    }
    return aus;
}

std::string Hilfeformat::zeile(const std::string& name, const std::string& beschreibung) const {
    std::string links = "  " + name;
    if (beschreibung.empty()) return links + "\n";
    // When "  name" fills the whole left column there is no gap left, so the description starts on
    // the next line under the column.
    if (spalten(links) >= kLinkeSpalte)
        links += "\n" + Leer(kLinkeSpalte);
    else
        links += Leer(kLinkeSpalte - spalten(links));
    return links + umbrechen(beschreibung, kBreite - kLinkeSpalte, kLinkeSpalte) + "\n";
}

std::string Hilfeformat::make_option_opts(const CLI::Option* option) const {
    // Arguments, flags and options without a type name show no value placeholder.
    if (option->get_positional() || option->get_type_size() == 0 || option->get_type_name().empty())
        return {};
    return " " + get_label(option->get_type_name());
}

std::string Hilfeformat::make_option_usage(const CLI::Option* option) const {
    if (!option->get_option_text().empty()) return option->get_option_text();
    const std::string name = option->get_name(true, false);
    // Optional arguments are shown in brackets in the call line.
    return option->get_required() ? name : "[" + name + "]";
}

std::string Hilfeformat::make_option(const CLI::Option* option, bool positional) const {
    // An option row lists all of the option's names and its placeholder; an argument row uses the
    // same form as the call line.
    const std::string name =
        positional ? make_option_usage(option) : option->get_name(false, true) + make_option_opts(option);
    return zeile(name, option->get_description());
}

std::string Hilfeformat::make_subcommand(const CLI::App* befehl) const {
    return zeile(befehl->get_name(), befehl->get_description());
}

std::string Hilfeformat::make_usage(const CLI::App* app, std::string name) const {
    std::vector<std::string> teile;
    for (const CLI::Option* o : app->get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
        // Options in an empty group stay hidden. Help and --version are left out of the bracket
        // list; where --version exists, they get a line of their own below.
        if (o->get_group().empty() || IstHilfe(app, o) || o->check_lname("version")) continue;
        teile.push_back("[" + o->get_name() + make_option_opts(o) + "]");
    }
    for (const CLI::Option* o : app->get_options([](const CLI::Option* o) { return o->get_positional(); }))
        if (!o->get_group().empty()) teile.push_back(make_option_usage(o));
    if (!app->get_subcommands([](const CLI::App* b) { return !b->get_name().empty(); }).empty())
        teile.push_back(get_label("SUBCOMMAND") + " …");

    const std::string anfang = get_label("Usage") + ": " + name;
    // Continuation lines start one column past "Aufruf: name": for "Aufruf: prog" (12 columns)
    // they begin with 12 blanks and then " teil", so each part lines up at column 13.
    const std::size_t einzug = spalten(anfang) + 1;
    std::string text;
    std::string zeile = anfang;
    bool belegt = false; // the line holds a part already
    for (const std::string& teil : teile) {
        // The first part always goes on the opening line, even when it is too long.
        if (belegt && spalten(zeile) + 1 + spalten(teil) > kBreite) {
            text += zeile + "\n";
            zeile = Leer(einzug - 1);
        }
        zeile += " " + teil;
        belegt = true;
    }
    text += zeile + "\n";
    if (app->get_option_no_throw("--version") != nullptr)
        text += Leer(spalten(get_label("Usage")) + 2) + name + " --version | --help\n";
    return text;
}

std::string Hilfeformat::make_help(const CLI::App* app, std::string name, CLI::AppFormatMode) const {
    std::string text = make_usage(app, name);
    if (!app->get_description().empty()) text += "\n" + umbrechen(app->get_description(), kBreite) + "\n";

    const auto positionale =
        app->get_options([](const CLI::Option* o) { return !o->get_group().empty() && o->get_positional(); });
    if (!positionale.empty()) {
        text += "\n" + get_label("Positionals") + ":\n";
        for (const CLI::Option* o : positionale)
            text += make_option(o, true);
    }
    // The group of the help option comes last: what the command is about comes first.
    std::vector<std::string> gruppen = app->get_groups();
    const CLI::Option* hilfe = app->get_help_ptr();
    // stable_partition keeps the order of the other groups; without a help option nothing moves.
    std::stable_partition(gruppen.begin(), gruppen.end(),
                          [&](const std::string& g) { return hilfe == nullptr || g != hilfe->get_group(); });
    for (const std::string& gruppe : gruppen) {
        // Options in a group with an empty name are not listed.
        if (gruppe.empty()) continue;
        auto optionen = app->get_options(
            [&](const CLI::Option* o) { return o->get_group() == gruppe && o->nonpositional(); });
        if (optionen.empty()) continue;
        // The help option closes its group.
        std::stable_partition(optionen.begin(), optionen.end(),
                              [&](const CLI::Option* o) { return !IstHilfe(app, o); });
        text += "\n" + gruppe + ":\n";
        for (const CLI::Option* o : optionen)
            text += make_option(o, false);
    }
    const auto befehle = app->get_subcommands([](const CLI::App* b) { return !b->get_name().empty(); });
    if (!befehle.empty()) {
        text += "\n" + get_label("Subcommands") + ":\n";
        for (const CLI::App* b : befehle)
            text += make_subcommand(b);
    }
    // The footer is wrapped to the full width, the same as the description.
    if (!app->get_footer().empty()) text += "\n" + umbrechen(app->get_footer(), kBreite) + "\n";
    return text;
}

} // namespace quasaron
