/*
 * Wraps a CLI11 App. The constructor sets the German Hilfeformat, the default option group and the
 * help flag, and lets unknown words through. The helpers befehl, wert, schalter and argumente
 * register options; wert and argumente also record, in m_werte and m_fehlt, what must be checked
 * after parsing. auswerten parses once and turns help, --version, CLI11 errors and the results of
 * nachPruefung into an exit status after printing the reason. It returns nothing when the program
 * should go on. Every option must be registered before auswerten is called.
 */
#include "kommandozeile/Aufruf.h"

#include "store/Programmzustand.h"
#include "kommandozeile/Hilfeformat.h"

#include <iostream>

namespace quasaron {

// m_app is built from m_programm, which is declared and therefore initialised before it; the
// parameter programm has already been moved from at that point.
Aufruf::Aufruf(std::string programm, const std::string& beschreibung, const std::string& schluss)
    : m_programm(std::move(programm)), m_app(std::make_unique<CLI::App>(beschreibung, m_programm)),
      m_format(std::make_shared<Hilfeformat>()) {
    m_app->formatter(m_format);
    // option_defaults apply to options added afterwards, so every option made here lands in group
    // "Optionen", and a flag given a value such as --flag=false is rejected.
    m_app->option_defaults()->group("Optionen")->disable_flag_override();
    m_app->set_help_flag("-h,--help", "diese Hilfe");
    m_app->footer(schluss);
    // Unknown options and surplus words are collected and reported in German.
    m_app->allow_extras();
}

void Aufruf::versionSchalter() {
    m_version = m_app->add_flag("--version")->description("gibt die Programmversion aus");
}

CLI::App* Aufruf::befehl(const std::string& name, const std::string& beschreibung) {
    CLI::App* b = m_app->add_subcommand(name, beschreibung);
    // The inherited help option was made before the group of the options was.
    if (b->get_help_ptr() != nullptr) b->get_help_ptr()->group("Optionen");
    return b;
}

CLI::Option* Aufruf::wert(CLI::App& ort, const std::string& name, std::optional<std::string>& ziel,
                          const std::string& typ, const std::string& beschreibung) {
    // The callback writes into ziel by reference, so ziel must stay alive until parsing is over.
    CLI::Option* o = ort.add_option_function<std::string>(
        name, [&ziel](const std::string& s) { ziel = s; }, beschreibung);
    // Without a value the option is still counted, so that the reason can name it.
    o->expected(0, 1)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->type_name(typ);
    // Recorded so that nachPruefung can name an option that was given without its value.
    m_werte.emplace_back(o, &ziel);
    return o;
}

CLI::Option* Aufruf::schalter(CLI::App& ort, const std::string& name, bool& ziel,
                              const std::string& beschreibung) {
    return ort.add_flag(name, ziel, beschreibung);
}

CLI::Option* Aufruf::argumente(CLI::App& ort, const std::string& name, std::vector<std::string>& ziel,
                               const std::string& beschreibung, const std::string& fehlt) {
    // The empty type name keeps a type label out of the help for these words.
    CLI::Option* o = ort.add_option(name, ziel, beschreibung)->type_name("");
    if (!fehlt.empty()) {
        o->required();
        // required() makes CLI11 throw RequiredError; nachPruefung then reports the recorded text
        // instead of CLI11's message.
        m_fehlt.push_back({&ort, o, fehlt});
    }
    return o;
}

CLI::App* Aufruf::gewaehlt() const {
    const auto befehle = m_app->get_subcommands();
    // After parsing, get_subcommands lists the commands that were used; only the first one counts.
    return befehle.empty() ? nullptr : befehle.front();
}

std::string Aufruf::aufrufName() const {
    const CLI::App* b = gewaehlt();
    return b ? m_programm + " " + b->get_name() : m_programm;
}

std::string Aufruf::hilfe() const {
    return m_app->help();
}

int Aufruf::abbruch(const std::string& grund) const {
    std::string text = grund;
    // Trailing line breaks are removed so that the message ends with exactly one.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::cerr << m_programm << ": " << text << "\n" << std::flush;
    return kNichtMoeglich;
}

int Aufruf::aufruffehler(const std::string& grund) const {
    // The call line shown is that of the chosen command, or of the whole program when none was
    // chosen.
    const CLI::App* ort = gewaehlt() ? gewaehlt() : m_app.get();
    std::cerr << m_programm << ": " << grund << "\n"
              << m_format->make_usage(ort, aufrufName()) << "Mehr mit " << aufrufName() << " --help.\n"
              << std::flush;
    return kNichtMoeglich;
}

std::optional<int> Aufruf::auswerten(int argc, const char* const* argv) {
    bool pflichtFehlt = false;
    try {
        m_app->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << hilfe() << std::flush;
        return kErledigt;
    } catch (const CLI::RequiredError&) {
        pflichtFehlt = true; // --version may stand alone; reported below
    } catch (const CLI::ParseError& e) {
        return aufruffehler(uebersetzt(e));
    }
    if (m_version && m_version->count() > 0) {
        // Alone only: a call written for the old "--version N" must not pass for a run.
        if (argc != 2)
            return aufruffehler(
                "--version steht allein; die Version der Versionsliste wählt --spielversion N.");
        std::cout << Programmzustand::programmVersion() << "\n" << std::flush;
        return kErledigt;
    }
    if (const auto grund = nachPruefung(pflichtFehlt)) return aufruffehler(*grund);
    return std::nullopt;
}

std::optional<std::string> Aufruf::nachPruefung(bool pflichtFehlt) const {
    // remaining(true) also collects the leftover words of commands, not only those of the top
    // level.
    for (const std::string& rest : m_app->remaining(true)) {
        if (rest == "--") continue;
        if (rest.size() > 1 && rest.front() == '-') return "Unbekannte Option " + rest + ".";
        // When the program has commands and none was chosen, the first free word is taken to be a
        // mistyped command name.
        if (gewaehlt() == nullptr && !m_app->get_subcommands({}).empty())
            return "Unbekannter Befehl „" + rest + "“.";
        return "Überzählige Angabe „" + rest + "“.";
    }
    // An option with expected(0, 1) that is given without a value counts as given but leaves ziel
    // unset or empty; this check names that option.
    for (const auto& [option, ziel] : m_werte)
        if (option->count() > 0 && (!*ziel || (*ziel)->empty()))
            return option->get_name() + " braucht einen Wert.";
    if (!pflichtFehlt) return std::nullopt;
    for (const Pflicht& p : m_fehlt)
        if (p.option->count() == 0 && (p.ort == m_app.get() || p.ort->parsed() > 0)) return p.text;
    return "Es fehlt eine Angabe.";
}

std::string Aufruf::uebersetzt(const CLI::ParseError& e) const {
    // CLI11 starts its messages with the option's name, with or without its dashes.
    const std::string text = e.what();
    // find_first_of stops at the first colon or blank: a message starting "out: ..." gives "out",
    // which is then looked up as it stands, with "--" and with "-".
    const std::string wort = text.substr(0, text.find_first_of(": "));
    const CLI::Option* o = nullptr;
    for (const CLI::App* ort :
         {static_cast<const CLI::App*>(gewaehlt()), static_cast<const CLI::App*>(m_app.get())})
        for (const std::string& name : {wort, "--" + wort, "-" + wort})
            if (ort != nullptr && o == nullptr && !wort.empty()) o = ort->get_option_no_throw(name);
    if (o == nullptr) return "Der Aufruf ist fehlerhaft.";
    if (o == m_version)
        return "--version nimmt keinen Wert; die Version der Versionsliste wählt --spielversion N.";
    // A type size of 0 or a maximum of 0 expected values marks a flag, so the error came from a
    // value given to that flag.
    if (o->get_type_size() == 0 || o->get_expected_max() == 0) return o->get_name() + " nimmt keinen Wert.";
    return "Der Wert von " + o->get_name() + " passt nicht.";
}

} // namespace quasaron
