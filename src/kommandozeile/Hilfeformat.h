#pragma once
// The German help of the command-line programs, on CLI11's formatter: the call line
// first, then the description, the arguments, the option groups, the commands and the
// closing text. Every line fits 79 columns (characters, not bytes): texts are wrapped
// at blanks, the call line after whole options.

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace quasaron {

class Hilfeformat : public CLI::Formatter {
public:
    static constexpr std::size_t kBreite = 79;
    // Options start at column 3, their descriptions at column 20.
    static constexpr std::size_t kLinkeSpalte = 19;

    Hilfeformat();

    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;
    // "Aufruf: programm [--option WERT] … ARGUMENT", wrapped under the program name; a
    // program with --version gets a second line "programm --version | --help".
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_usage(const CLI::Option* option) const override;
    std::string make_option(const CLI::Option* option, bool positional) const override;
    std::string make_subcommand(const CLI::App* befehl) const override;

    // Wraps text at blanks so that no line is wider than breite columns; line breaks in
    // the text stay. Later lines start with einzug blanks.
    static std::string umbrechen(std::string_view text, std::size_t breite, std::size_t einzug = 0);
    // Columns of UTF-8 text: one per character.
    static std::size_t spalten(std::string_view text);

private:
    // A row of the option and command lists: name left, description wrapped to its right.
    std::string zeile(const std::string& name, const std::string& beschreibung) const;
};

} // namespace quasaron
