#pragma once
// The command line of a command-line program, read with CLI11: German help within 79
// columns, German reasons for a faulty call, options that take one value (given twice,
// the last counts), commands with options of their own. The programs print what the
// call asks for and end with these exit statuses.

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quasaron {

class Hilfeformat;

enum Rueckgabe : int {
    kErledigt = 0,      // done, nothing found
    kGefunden = 1,      // differences or problems found
    kNichtMoeglich = 2, // could not run; the reason is on standard error
};

class Aufruf {
public:
    // beschreibung opens the help, schluss closes it (both wrapped to 79 columns).
    Aufruf(std::string programm, const std::string& beschreibung, const std::string& schluss);
    Aufruf(const Aufruf&) = delete;
    Aufruf& operator=(const Aufruf&) = delete;

    CLI::App& app() { return *m_app; }
    const std::string& programm() const { return m_programm; }

    // --version: prints the program version; stands alone.
    void versionSchalter();
    // A command with options and arguments of its own.
    CLI::App* befehl(const std::string& name, const std::string& beschreibung);
    // An option that takes one value (typ names it in the help: "VERZEICHNIS", "N").
    CLI::Option* wert(CLI::App& ort, const std::string& name, std::optional<std::string>& ziel,
                      const std::string& typ, const std::string& beschreibung);
    CLI::Option* schalter(CLI::App& ort, const std::string& name, bool& ziel,
                          const std::string& beschreibung);
    // Arguments (the words that are not options). With fehlt set, at least one is needed
    // and fehlt is the reason given when none is.
    CLI::Option* argumente(CLI::App& ort, const std::string& name, std::vector<std::string>& ziel,
                           const std::string& beschreibung, const std::string& fehlt = {});

    // Reads the command line. Returns the exit status when the program ends here (help,
    // version, a faulty call: the reason already printed), nothing when it goes on.
    std::optional<int> auswerten(int argc, const char* const* argv);
    // The command given, or nullptr.
    CLI::App* gewaehlt() const;

    // "programm: grund" on standard error; returns kNichtMoeglich.
    int abbruch(const std::string& grund) const;
    // The same, followed by the call line of the chosen command and where to read more.
    int aufruffehler(const std::string& grund) const;
    // The help of the chosen command (of the program when none is chosen).
    std::string hilfe() const;

private:
    // The reasons CLI11 leaves to the program: unknown options and words, options
    // without their value, missing arguments.
    std::optional<std::string> nachPruefung(bool pflichtFehlt) const;
    std::string uebersetzt(const CLI::ParseError& e) const;
    std::string aufrufName() const;

    struct Pflicht {
        const CLI::App* ort;
        const CLI::Option* option;
        std::string text;
    };

    std::string m_programm;
    std::unique_ptr<CLI::App> m_app;
    std::shared_ptr<Hilfeformat> m_format;
    CLI::Option* m_version = nullptr;
    std::vector<std::pair<CLI::Option*, std::optional<std::string>*>> m_werte;
    std::vector<Pflicht> m_fehlt;
};

} // namespace quasaron
