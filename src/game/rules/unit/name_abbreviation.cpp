/*
 * Cuts names down to a width by swapping table entries for their short forms, and keeps the
 * results. ExpandUnitAbbreviations looks up the joined parts under their width; on a miss
 * Abbreviate splits them into tokens, MergePhrases joins two-word phrases, and ShortenFromTheEnd
 * replaces tokens from the back until the display length fits. The table and the kept results live
 * in one Abbreviator that every call shares, with no locking here. Until the table is filled,
 * names come back unshortened.
 */
#include "game/rules/unit/name_abbreviation.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/text/language_text.h"
#include "engine/text/text_manager.h"
#include "engine/text/unicode.h"

namespace qv {
namespace {

struct Abbreviation {
  std::string_view fullText;
  std::string_view shortText;
};

// Matching is by exact text, case included, so the order of the rows does not matter; of two rows
// with the same full text the later would win. Some short forms are full texts of other rows:
// "Hungarian" becomes "Hun." and stops there, since a token is replaced once at most, while a name
// already written with "Hun." gets "HU".
constexpr Abbreviation kStandardAbbreviations[] = {
    {"Mechanized Corps", "MC"},
    {"Rifle Corps", "RC"},
    {"Rifle Division", "RD"},
    {"Tank Division", "TD"},
    {"Motorized Division", "MD"},
    {"Panzer Division", "PzD"},
    {"Infantry Division", "ID"},
    {"Cavalry Division", "CD"},
    {"Bomber Group", "BG"},
    {"Fighter Group", "FG"},
    {"Northwestern", "NW"},
    {"Shock Air Group", "ShAG"},
    {"Aviation Unit", "AU"},
    {"Expeditionary", "Exped."},
    {"Southeastern", "SE"},
    {"Southeast", "SE"},
    {"Southwestern", "SW"},
    {"Black Sea", "Blk Sea"},
    {"Long-Range", "LR"},
    {"Group", "Grp."},
    {"Independent", "Ind"},
    {"Hungarian", "Hun."},
    {"Autotransportabile", "Autotrans."},
    {"Command", "Cmd"},
    {"Carpathian", "Carpat."},
    {"Battalion", "Bn"},
    {"Aviation", "Av."},
    {"Division", "Div"},
    {"Regiment", "Rgt"},
    {"Construction", "Const."},
    {"Motorized", "Mot."},
    {"Detachment", "Det."},
    {"Heavy", "Hvy"},
    {"Medium", "Mdm"},
    {"Light", "Lt"},
    {"Artillery", "Art"},
    {"Engineer", "Eng"},
    {"Howitzer", "Hwz"},
    {"Cavalry", "Cav"},
    {"Brigade", "Bde"},
    {"Infantry", "Inf"},
    {"Security", "Sec"},
    {"Armored", "Arm."},
    {"Mortar", "Mrt"},
    {"Battery", "Bt"},
    {"Mountain", "Mnt"},
    {"Pioneer", "Pnr"},
    {"Panzerjager", "Pzjgr"},
    {"Reserve", "Res."},
    {"Mixed", "Mix"},
    {"Panzer", "Pz"},
    {"Nebelwerfer", "Nbl.W."},
    {"Jagdpanzer", "Jgd.Pz."},
    {"Mechanized", "Mech"},
    {"Military District", "M.D."},
    {"Fortified Region", "F.R."},
    {"Border", "Brdr"},
    {"Motorcycle", "Mtcl"},
    {"Bomber", "Bmbr"},
    {"Fighter", "Ftr"},
    {"Recon", "Rec"},
    {"Grossdeutschland", "G.D."},
    {"Principe", "Prin."},
    {"Settore", "Set."},
    {"Librazhd", "Lib."},
    {"Spedizione", "Sped."},
    {"Operational", "Op."},
    {"Separate", "Sep."},
    {"Guards", "Gds"},
    {"Kanakkale", "Kan."},
    {"Frontier", "Front."},
    {"Breakthrough", "Brkthr."},
    {"Pzgrenadier", "Pz.Gr."},
    {"Slovakian", "Slovak"},
    {"Road", "Rd"},
    {"Luftwaffe", "LW"},
    {"Fleet", "Flt"},
    {"Transcaucasus", "Transcauc."},
    {"Caucasus", "Cauc."},
    {"Airborne", "Airbn"},
    {"Corps", "Crps"},
    {"Siege", "Sg"},
    {"Flak", "Flk"},
    {"Labor", "Lbr"},
    {"Bicycle", "Bcl"},
    {"Squadriglia", "Squadr."},
    {"Parachute", "Para"},
    {"Transport", "Transp."},
    {"Long Range", "Long Rg"},
    {"Observation", "Observ."},
    {"MC.200 Saetta", "MC.200 S."},
    {"Rocket", "Rckt"},
    {"Defense Zone", "D.Z."},
    {"Ital.", "IT"},
    {"Fin.", "FI"},
    {"Rum.", "RM"},
    {"Slov.", "SL"},
    {"Hun.", "HU"},
    {"Lombardia", "Lomb."},
    {"Centauro", "Cent."},
    {"Littorio", "Litt."},
    {"Company", "Coy"},
    {"Air Base", "A.B."},
    {"Air Command", "Air Cmd."},
    {"Assault Eng-Sapper", "AE Sapper"},
    {"Belorussian", "Blrs."},
    {"Leningrad PM", "Len. PM"},
    {"Moscow PM", "Mos. PM"},
    {"German", "Ger"},
    {"Rumanian", "RM"},
    {"Combat", "Cmbt"},
    {"Machine Gun", "MG"},
    {"Fortress", "Fort"},
    {"Taurinese", "Taur."},
    {"Royal", "Roy"},
    {"Field", "Fld"},
    {"North Ukraine", "N Ukraine"},
    {"South Ukraine", "S Ukraine"},
    {"Jagdabschnittsfuhrer", "JGF"},
    {"Jagdfliegerfuhrer", "JGF"},
    {"Panzergrenadier", "PzGren"},
    {"Hohenstaufen", "Hohen."},
    {"Frundsberg", "Frund."},
    {"Berlichingen", "Berl."},
    {"Amedeo", "Amed."},
};

// The kept results hold only for the table as it stood when they were made, so a change to `table`
// must empty `results`.
struct Abbreviator {
  std::unordered_map<std::string, std::string> table;
  // By width, then by the unshortened text: the screens ask for the same names at every redraw.
  std::map<int, std::unordered_map<std::string, std::u16string>> results;
};

Abbreviator& NameAbbreviator() {
  static Abbreviator abbreviator;
  return abbreviator;
}

// Null when the text has no entry. The pointer leads into the table and stays good while entries
// are added, but not once its own entry is erased.
const std::string* FindAbbreviation(const std::string& text) {
  const auto& table = NameAbbreviator().table;
  const auto row = table.find(text);
  return row == table.end() ? nullptr : &row->second;
}

using Tokens = std::vector<std::string>;

// Words and runs of blanks, by turns; a part that has an abbreviation stays whole.
void AppendTokens(std::string_view part, Tokens& tokens) {
  // The whole part is tried before it is split. An entry of three words, such as "Shock Air
  // Group", can match only here, because MergePhrases joins no more than two.
  if (part.empty() || FindAbbreviation(std::string(part))) {
    tokens.emplace_back(part);
    return;
  }
  while (!part.empty()) {
    // Both searches give npos when the run reaches the end of the part; the minimum turns that
    // into what is left.
    const std::size_t length = std::min(part.size(), part[0] == ' ' ? part.find_first_not_of(' ') : part.find(' '));
    tokens.emplace_back(part.substr(0, length));
    part.remove_prefix(length);
  }
}

// Joins word, blank, word where the three together are an entry, even across two parts. "12th
// Rifle Division" gives "12th", " ", "Rifle Division" and two empty tokens. The blank must match
// too, so a double blank prevents the join.
void MergePhrases(Tokens& tokens) {
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (tokens[i].starts_with(' ') || !tokens[i + 1].starts_with(' ') || tokens[i + 2].starts_with(' ')) continue;
    std::string phrase = tokens[i] + tokens[i + 1] + tokens[i + 2];
    if (!FindAbbreviation(phrase)) continue;
    tokens[i] = std::move(phrase);
    // Emptied and not erased, so that the positions the loop counts on do not shift.
    tokens[i + 1].clear();
    tokens[i + 2].clear();
  }
}

std::u16string DisplayForm(std::string_view token) {
  const std::u16string wide = ToWide(token);
  return std::u16string(TextManager().IsActive() ? TranslateText(wide) : LookupLanguageText(wide));
}

int DisplayLength(std::string_view token) { return static_cast<int>(DisplayForm(token).size()); }

// Widths are counted in display form, the translated text, and not in the table's own wording.
// Where translation changes nothing, "Heavy Artillery Regiment" has 24 characters; at width 20
// "Regiment" becomes "Rgt", which leaves 19, and the loop stops with the other words whole. If the
// entries run out first, the text stays wider than asked.
void ShortenFromTheEnd(Tokens& tokens, int width) {
  int length = 0;
  for (const std::string& token : tokens) length += DisplayLength(token);
  for (auto token = tokens.rbegin(); token != tokens.rend() && length > width; ++token) {
    const std::string* abbreviation = FindAbbreviation(*token);
    if (!abbreviation) continue;
    // Adjusts the sum before the token is overwritten, since the old length is still needed.
    length += DisplayLength(*abbreviation) - DisplayLength(*token);
    *token = *abbreviation;
  }
}

// Merging has to come before shortening: otherwise "Division" would turn into "Div" by itself and
// "Rifle Division" could no longer become "RD".
std::u16string Abbreviate(int width, std::initializer_list<std::string_view> parts) {
  Tokens tokens;
  for (std::string_view part : parts) AppendTokens(part, tokens);
  MergePhrases(tokens);
  ShortenFromTheEnd(tokens, width);
  std::u16string text;
  for (const std::string& token : tokens) text += TextManager().IsActive() ? DisplayForm(token) : ToWide(token);
  return text;
}

}  // namespace

std::u16string ExpandUnitAbbreviations(int width, std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined += part;
  // An entry is made empty and filled only if it is new, so a repeated request costs one joining
  // and two lookups. Width is part of the key because the same name may need more or fewer short
  // forms in another column.
  const auto [result, isNew] = NameAbbreviator().results[width].try_emplace(std::move(joined));
  if (isNew) result->second = Abbreviate(width, parts);
  return result->second;
}

void AddUnitAbbreviation(std::string_view fullText, std::string_view abbreviation) {
  NameAbbreviator().table[std::string(fullText)] = abbreviation;
  ClearAbbreviationCache();
}

void RegisterUnitAbbreviations() {
  for (const Abbreviation& row : kStandardAbbreviations) AddUnitAbbreviation(row.fullText, row.shortText);
}

// Drops the results for all widths but leaves the table alone. The results contain display text,
// so they also go stale when the translations change.
void ClearAbbreviationCache() { NameAbbreviator().results.clear(); }

}  // namespace qv
