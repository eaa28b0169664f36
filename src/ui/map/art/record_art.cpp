/*
 * Loads the pictures of single records into image slots, under ids computed from a fixed base plus
 * a picture number or record id. Some files are named by number, others after the record's nation
 * and name. All requests pass through LoadOnce, which remembers the file asked for under each id.
 * The release functions walk that memory to free the slots, so a picture loaded without LoadOnce
 * is not freed here.
 */
#include "ui/map/art/record_art.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/gfx/images.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/text/nation_codes.h"
#include "ui/image_ids.h"

namespace qv {
namespace {

// Pictures that are named by a number, from 1 up to the limit.
struct NumberedArt {
  // The number is padded to four digits, so 37 gives G0037.tga.
  std::u16string_view file;
  int baseId;
  // Exclusive: a limit of 4096 admits numbers up to 4095.
  int limit;
};
constexpr NumberedArt kGroundElementArt{u"//Units//G%4.4d.tga", GroundElementImage(0), 4096};
// Bases and limits together keep the id ranges apart: these photos end at 54095, below the
// aircraft photos, which end at 56023, below the leaders. Check the neighbours before raising a
// limit.
constexpr NumberedArt kGroundElementPhotos{u"//Photo//GP%4.4d.bmp", 50000, 4096};
constexpr NumberedArt kAircraftArt{u"//Units//A%4.4d.tga", AircraftImage(0), 1024};
constexpr NumberedArt kAircraftPhotos{u"//Photo//A%4.4d.bmp", 55000, 1024};
constexpr NumberedArt kLeaderPhotos{u"//Photo//ld%4.4d.bmp", 60000, 4096};

constexpr int kUnitSymbolIds = 90000;
// The nation number is added to this, which leaves room for 40 values before the ids of single air
// groups begin.
constexpr int kDefaultAirSymbolIds = 150000;
constexpr int kAirSymbolIds = 150040;
// Starts right behind the air groups, so a group id must stay below kAirGroupSlots or it would
// take the id of an operational group.
constexpr int kAirDivSymbolIds = kAirSymbolIds + kAirGroupSlots;

struct LoadedArt {
  std::map<int, std::u16string> fileById;
  // Holds picture numbers, not leader ids, so leaders who share a number share the result.
  std::set<int> missingLeaderPhotos;
};

LoadedArt& Loaded() {
  static LoadedArt loaded;
  return loaded;
}

// An id keeps its image until another file is asked for under it, as when a unit has been renamed.
int LoadOnce(int id, const std::u16string& file, Color colorKey = kMagentaKey) {
  // The first request creates an empty entry, which differs from the file name, so the slot is
  // also freed before an id's first load.
  std::u16string& loadedFile = Loaded().fileById[id];
  if (loadedFile != file) FreeImageSlot(ProbeImageSlotById(id));
  // Noted before the load and whatever its outcome, so an id whose file failed to load is still
  // visited by ReleaseRecordArt.
  loadedFile = file;
  return LoadImageFile(file, id, colorKey, true);
}

int LoadNumbered(const NumberedArt& art, int number) {
  // A number outside the range answers 0 without adding an entry to the memory.
  return number >= 1 && number < art.limit ? LoadOnce(art.baseId + number, Format(art.file, number)) : 0;
}

// A record without a number of its own uses its id.
int PictureNumber(int stored, int id) { return stored != 0 ? stored : id; }

// The 0 for other nations is refused by LoadNumbered, so their leaders without a photo get none.
int DefaultLeaderPhoto(NationId nation) {
  switch (nation) {
    case kNationGermany: return 1;
    case kNationFinland: return 500;
    case kNationItaly: return 550;
    case kNationRumania: return 600;
    case kNationHungary: return 670;
    case kNationSlovakia: return 750;
    case kNationPoland: return 2029;
    case kNationSovietUnion: return 800;
    case kNationUsa: return 1300;
    case kNationBritain: return 1550;
    case kNationCanada: return 1989;
    case kNationFreeFrench: return 1800;
    case kNationAlliedItaly: return 589;
    case kNationNewZealand: return 2019;
    default: return 0;
  }
}

// Names come from scenarios and from opponents' saves, so they must not lead into another folder.
std::u16string AsFileName(std::string_view name) {
  std::u16string file = ToWide(name);
  // One character replaces one, so the length stays the same. LoadUnitSymbolArt counts on this
  // when it cuts a prefix.
  std::ranges::replace_if(
      file, [](char16_t c) { return c == u'/' || c == u'\\'; }, u'_');
  return file;
}

}  // namespace

int LoadGroundElementArt(ElementId element) {
  const int number = PictureNumber(gGroundElements.get(element).sym, element);
  // The slot only tests whether the load succeeded; the caller gets the picture number.
  return LoadNumbered(kGroundElementArt, number) > 0 ? number : 0;
}

int LoadAircraftArt(AircraftId aircraft) {
  const int number = PictureNumber(gAircraft.get(aircraft).sym, aircraft);
  return LoadNumbered(kAircraftArt, number) > 0 ? number : 0;
}

int LoadGroundElementPhoto(ElementId element) {
  return LoadNumbered(kGroundElementPhotos, PictureNumber(gGroundElements.get(element).photo, element));
}

int LoadAircraftPhoto(AircraftId aircraft) {
  return LoadNumbered(kAircraftPhotos, PictureNumber(gAircraft.get(aircraft).photo, aircraft));
}

int LoadLeaderPhoto(LeaderId leader) {
  const leader_s& record = gLeaders.get(leader);
  const int number = PictureNumber(record.photo, leader);
  if (number < 1) return 0;
  std::set<int>& missing = Loaded().missingLeaderPhotos;
  // A leader's own photo is tried until it fails once. From then on its number goes straight to
  // the nation's default, until ReleaseRecordArt empties the set.
  if (!missing.contains(number)) {
    if (const int photo = LoadNumbered(kLeaderPhotos, number); photo > 0) return photo;
    missing.insert(number);
  }
  return LoadNumbered(kLeaderPhotos, DefaultLeaderPhoto(record.nat));
}

int LoadAirGroupSymbolArt(AirGroupId group) {
  const airGroup_s& record = gAirGroups.get(group);
  // Guards the table lookup on the next line, as the nation comes from the record.
  if (!kNationCodes.contains(record.nat)) return 0;
  const std::u16string_view code = kNationCodes[record.nat];
  const std::u16string name = AsFileName(FieldText(record.name));
  const int own = LoadOnce(kAirSymbolIds + group, Format(u"//AirSym//%s//%s.tga", code, name), kWhiteKey);
  if (own > 0) return own;
  // The id depends on the nation alone, so all groups of a nation that lack their own emblem share
  // one image.
  return LoadOnce(kDefaultAirSymbolIds + record.nat, Format(u"//AirSym//%s//%s_air_default.tga", code, code),
                  kWhiteKey);
}

int LoadAirDivSymbolArt(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  if (!div || !kNationCodes.contains(div->nat)) return 0;
  const std::u16string name = AsFileName(ToNarrow(div->name));
  return LoadOnce(kAirDivSymbolIds + id, Format(u"//AirSym//%s//%s.tga", kNationCodes[div->nat], name), kWhiteKey);
}

int LoadUnitSymbolArt(UnitId unit) {
  constexpr int kPartPrefix = 2;  // "1/" before the name of a part of a broken-down unit
  const unit_s& record = gUnits.get(unit);
  if (!kNationCodes.contains(record.nat)) return 0;
  const std::u16string_view code = kNationCodes[record.nat];
  // The slash has already become an underscore here: "1/5th" turns into "1_5th" and then "5th".
  // The cut goes by subTo and not by the text, so a whole unit keeps its full name.
  const std::u16string name = AsFileName(FieldText(record.name)).erase(0, record.subTo > 0 ? kPartPrefix : 0);
  const std::u16string suffix = AsFileName(FieldText(ToeOf(record).suffix));
  return LoadOnce(kUnitSymbolIds + unit, suffix.empty() ? Format(u"//Sym//%s//%s.tga", code, name)
                                                        : Format(u"//Sym//%s//%s %s.tga", code, name, suffix));
}

void ReleaseRecordArt() {
  for (const auto& [id, file] : Loaded().fileById) FreeImageSlot(ProbeImageSlotById(id));
  // Also forgets the missing leader photos, so their files are tried again.
  Loaded() = {};
}

void ReleaseCounterImages() {
  ReleaseRecordArt();
  // A slot in a record may have come from a save, so none is freed by its number.
  for (unit_s& unit : gUnits) unit.sym = 0;
  for (airGroup_s& group : gAirGroups) group.airSym = 0;
  for (airDiv_c& div : gAirDivs.divs) div.flagImage = 0;
  ClearAbbreviationCache();
}

}  // namespace qv
