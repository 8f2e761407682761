#pragma once

#include <span>

// Word lists the generated library is composed from: real TCM vocabulary in German, Pinyin with
// tone marks, Chinese characters, Latin, English and Spanish. None of them contains '<', '&' or
// '"', so the texts go into JSON and HTML unescaped in practice (they are escaped anyway).
namespace Generate::Words {

// A plant genus: Latin genitive, German stem, English and Spanish name.
struct Genus
{
    const char* latin;
    const char* german;
    const char* english;
    const char* spanish;
};

// The part of a plant that is used: Latin, German suffix, English, Spanish prefix.
struct PlantPart
{
    const char* latin;
    const char* germanSuffix;
    const char* english;
    const char* spanish;
};

// The form of a formula or preparation: Pinyin, German, English, Spanish.
struct Form
{
    const char* pinyin;
    const char* german;
    const char* english;
    const char* spanish;
};

struct Channel
{
    const char* german; // "Lungen-Leitbahn"
    const char* abbreviation;
    const char* pinyin;
    const char* chinese;
    const char* english;
    int points; // how many points the channel has
};

struct Point
{
    const char* pinyin;
    const char* chinese;
    const char* german;
    const char* english;
};

std::span<const Genus> Genera();
std::span<const PlantPart> PlantParts();
std::span<const Form> FormulaForms();
std::span<const Form> PreparationForms();
std::span<const Channel> Channels();
std::span<const Point> Points();

std::span<const char* const> Syllables(); // Pinyin syllables with tone marks, capitalised
std::span<const char* const> Hanzi();     // single characters, UTF-8
std::span<const char* const> Actions();   // "Lungen-Qi stärkend"
std::span<const char* const> Purposes();  // "zur Stärkung der Mitte"
std::span<const char* const> Colours();   // "#RRGGBB"

// Top-level chapters and the names of groups below them, per book.
std::span<const char* const> ArzneiChapters();
std::span<const char* const> ArzneiGroups();
std::span<const char* const> RezepturChapters();
std::span<const char* const> RezepturGroups();
std::span<const char* const> AkupunkturGroups();
std::span<const char* const> FertigChapters();
std::span<const char* const> FertigGroups();

} // namespace Generate::Words
