#pragma once

#include "game/data/ids.h"

// The ids under which the interface's pictures are loaded. A button is the first of five cells: normal, under the
// pointer, pressed, both, disabled. Most come in each side's colours; any side but the Soviet one gets the Axis art.

namespace qv {

constexpr int ImageOfSide(Side side, int axisImage, int sovietImage) { return side == 2 ? sovietImage : axisImage; }

// Leaving and confirming.
constexpr int ExitImage(Side side) { return ImageOfSide(side, 5020, 5070); }          // 30 x 30
constexpr int ConfirmImage(Side side) { return ImageOfSide(side, 5025, 5075); }       // 30 x 30
constexpr int LargeExitImage(Side side) { return ImageOfSide(side, 5010, 5060); }     // 50 x 50
constexpr int LargeConfirmImage(Side side) { return ImageOfSide(side, 5015, 5065); }  // 50 x 50
constexpr int MetricsImage(Side side) { return ImageOfSide(side, 5030, 5080); }       // 16 x 16

// Switches, 18 x 18.
constexpr int RadioImage(Side side, bool chosen) { return ImageOfSide(side, 49010, 49060) + (chosen ? 2 : 0); }
constexpr int CheckImage(Side side, bool ticked) { return ImageOfSide(side, 49020, 49070) + (ticked ? 2 : 0); }

// The main menu.
inline constexpr int kMainMenuBackgroundImage = 12000;
inline constexpr int kMenuButtonImage = 2005;  // 248 x 59
constexpr int PlayByEmailImage(bool on) { return on ? 2017 : 2015; }
constexpr int DifficultyImage(int level) { return 2025 + level; }

// The controls of the game options.
inline constexpr int kOptionLessImage = 9010;
inline constexpr int kOptionMoreImage = 9015;
inline constexpr int kOptionActionImage = 9020;  // resets the options; in the find window, goes somewhere
inline constexpr int kOptionValueBoxImage = 9031;
inline constexpr int kOptionOffImage = 9050;
inline constexpr int kOptionOnImage = 9052;
inline constexpr int kOptionLockedOffImage = 9055;
inline constexpr int kHumanPlayerImage = 12100;
inline constexpr int kComputerPlayerImage = 12101;
constexpr int SidePlayerImage(Side side) { return ImageOfSide(side, 12110, 12111); }

// "prefmenubutton.bmp": rows of six cells of 22 x 22, one pixel apart. From Switch on they can be on or off.
enum class PreferenceControl { Minus, Plus, Reset, Switch, Windowed, FullScreen, LowQuality, HighQuality, Count };
constexpr int PreferenceImage(PreferenceControl control, bool on = false) {
  return 12600 + 6 * static_cast<int>(control) + (on ? 2 : 0);
}

// "loadsave-buttons.bmp" and, for the Soviet side, "loadsave-buttons1.bmp": rows of five cells of 41 x 41, one pixel
// apart.
enum class FileButton {
  Load,
  SaveNew,
  Overwrite,
  Delete,
  NewFolder,
  ByEmailOff,
  ByEmailOn,
  Challenge,
  NameAscending,
  NameDescending,
  OldestFirst,
  NewestFirst,
  Count,
};
constexpr int FileButtonImage(Side side, FileButton button) {
  return ImageOfSide(side, 12700, 12800) + 5 * static_cast<int>(button);
}

// "folder.tga" (two rows) and "savefile.tga" (six): rows of five cells of 16 x 16, with no gap.
inline constexpr int kFolderImage = 12900;
inline constexpr int kParentFolderImage = 12905;
enum class FileIcon { Save, ByEmail, Scenario };
constexpr int FileIconImage(FileIcon icon, bool selected) {
  return 12910 + 10 * static_cast<int>(icon) + (selected ? 5 : 0);
}
inline constexpr int kFileSheetImage = 12950;  // and the next three: the sheets that these are cut from
constexpr int LoadScreenImage(Side side) { return ImageOfSide(side, 12960, 12961); }
inline constexpr int kScenarioPictureImage = 7900;

// Lists, 20 x 20.
inline constexpr int kGroupOpenImage = 5310;
inline constexpr int kGroupClosedImage = 5315;
inline constexpr int kColumnFilteredImage = 5400;
inline constexpr int kColumnUnfilteredImage = 5405;
inline constexpr int kSortDescendingImage = 5420;
inline constexpr int kSortAscendingImage = 5421;

// Tabs are put together from pieces of 12 x 24.
enum class TabPiece { Left = 0, Middle = 10, Right = 20 };
constexpr int TabImage(Side side, TabPiece piece, bool current) {
  return ImageOfSide(side, 80010, 80210) + static_cast<int>(piece) + (current ? 50 : 0);
}
constexpr int TabLineImage(Side side) { return ImageOfSide(side, 80100, 80300); }

// The top bar. A header is 160 x 35; a button is 41 x 41, made of a base, a frame and an icon.
constexpr int TopBarHeaderImage(Side side, int group, bool chosen) {
  return ImageOfSide(side, 25010, 25050) + 6 * group + (chosen ? 2 : 0);
}
constexpr int TopBarCornerImage(Side side) { return ImageOfSide(side, 29981, 29982); }
inline constexpr int kToolbarBaseImage = 89010;
inline constexpr int kToolbarFrameImage = 89020;
constexpr int EditorQuitImage(Side side) { return ImageOfSide(side, 25255, 25655); }

enum class ToolbarIcon : int {
  MoveMode = 100,
  RailMode = 101,
  NavalMode = 102,
  AmphibiousMode = 103,
  AirTransportMode = 108,
  EndTurn = 111,
  DayMission = 115,
  NightMission = 116,
  Reinforcements = 118,
  ShiftKey = 119,
  Undo = 120,
  OrderOfBattle = 121,
  Production = 122,
  Losses = 123,
  Victory = 124,
  AirDoctrine = 126,
  Save = 127,
  Preferences = 128,
  GameOptions = 129,
  HotKeys = 130,
  Quit = 131,
  Units = 132,
  EnemyHexes = 133,
  FortLevels = 134,
  RailDamage = 135,
  ZoomIn = 136,
  ZoomOut = 137,
  UnitModes = 138,
  LogisticsInfo = 139,
  FactoryLocations = 140,
  BuildUp = 141,
  FortifiedUnit = 142,
  AutoAssign = 143,
  Weather = 144,
  CommandersReport = 145,
  VictoryLocations = 147,
  LogisticsReport = 148,

  NoDirective = 300,
  GroundSupportDirective = 301,
  GroundAttackDirective = 302,
  BombCityDirective = 303,
  ReconDirective = 304,
  SuperiorityDirective = 305,
  NavalPatrolDirective = 306,
  Events = 307,
  AllTargets = 308,
  Interdiction = 309,
  CombatRecon = 310,
  DirectiveSummary = 311,
  TheaterBoxes = 313,
  AirAssist = 314,
  NoWeather = 317,
  AllWeather = 318,
  AirWeather = 319,
  GroundWeather = 320,
  NoAirDetail = 321,
  LowAirDetail = 322,
  MediumAirDetail = 323,
  HighAirDetail = 324,
  AllBattles = 325,
  AirBattles = 326,
  GroundBattles = 327,
  Metrics = 328,
  StrategicRecon = 330,
  GroundTargets = 331,
  CombatDelays = 333,
  CommandEfficiency = 334,
  AllFlak = 335,
  CaptureDates = 336,
  Roads = 337,
  Encyclopedia = 339,
  DepotAssist = 340,
  FactoryNavigation = 341,
  BuildUnit = 342,
  CityFlak = 343,
  AirOperationalGroups = 344,
  CommandQuality = 345,
  SupplyPriority = 346,
  TurnSummary = 347,
  GroundSupport = 349,
  CtrlKey = 351,

  Morale = 500,
  Experience = 501,
  Supplies = 502,
  Fuel = 503,
  None = 504,  // the "off" entry of every drop-down
  UnitsAttached = 505,
  PriorityFactor = 506,
  Ammo = 507,
  CombatPrep = 508,
  Fatigue = 509,
};
constexpr int ToolbarIconImage(ToolbarIcon icon) { return 89000 + static_cast<int>(icon); }

// The glyphs that name a button's key, 18 x 17. Letters are 'A' to 'Z', function keys 1 to 12.
constexpr int KeyGlyphImage(char letter) { return 88200 + (letter - 'A'); }
constexpr int CtrlKeyGlyphImage(char letter) { return 88300 + (letter - 'A'); }
constexpr int ShiftKeyGlyphImage(char letter) { return 88400 + (letter - 'A'); }
constexpr int FunctionKeyGlyphImage(int number) { return 88099 + number; }

// The controls of the selected hex, about 24 x 24. The two build buttons have three cells each.
inline constexpr int kBuildDepotImage = 89070;
inline constexpr int kBuildAirBaseImage = 89073;
inline constexpr int kCityButtonImage = 2000120;  // 136 x 21
constexpr int DepotButtonImage(Side side) { return ImageOfSide(side, 2000010, 2000012); }
constexpr int AirBaseButtonImage(int size, int statusCode) {
  constexpr int kLineOfStatus[] = {4, 0, 3, 1, 2, 5, 6};
  return 1999990 + 30 * (size < 1 ? 1 : size > 3 ? 3 : size) + 4 * kLineOfStatus[statusCode];
}
inline constexpr int kPortImage = 86910;  // three cells each
inline constexpr int kImportPortImage = 86913;
inline constexpr int kExportPortImage = 86916;

// The theatre box buttons of the map, 1 to 12, and the mark of a box's state, 0 (best) to 4.
enum class BoxButtonLook { Normal = 0, Selected = 2, Inactive = 4 };
constexpr int TheaterBoxButtonImage(int button, BoxButtonLook look) {
  return 87100 + 6 * (button - 1) + static_cast<int>(look);
}
constexpr int TheaterBoxStatusImage(int level) { return 87010 + level; }

// The side panel: the 200 x 200 box of a unit, and the 200 x 32 row of a long stack.
constexpr int UnitBoxImage(Side side, bool marked) { return ImageOfSide(side, 30100, 30140) + (marked ? 2 : 0); }
constexpr int UnitRowImage(Side side) { return ImageOfSide(side, 13031, 13011); }

// The command buttons of a unit, 77 x 14.
enum class CommandLook { SupplyPriority = 45030, Status = 45070, Target = 45090, Plain = 45100, Static = 45110 };
constexpr int CommandImage(Side side, CommandLook look) { return static_cast<int>(look) + ImageOfSide(side, 0, 200); }

// The icons beside figures, about 32 x 16.
inline constexpr int kMenImage = 30900;
inline constexpr int kGunsImage = 30901;
inline constexpr int kAfvImage = 30902;
inline constexpr int kCommandPointsImage = 30910;
inline constexpr int kStrategicMoveImage = 30911;
inline constexpr int kTrucksImage = 30912;
inline constexpr int kAirGroupsImage = 30913;
inline constexpr int kAirBasesImage = 30914;
inline constexpr int kSupportImage = 30915;
inline constexpr int kFreightImage = 30916;
inline constexpr int kRepairImage = 30917;
inline constexpr int kSuppliesImage = 30920;
inline constexpr int kFuelImage = 30921;
inline constexpr int kAmmoImage = 30922;
inline constexpr int kFatigueImage = 30923;
inline constexpr int kCombatPrepImage = 30924;
inline constexpr int kFightersImage = 30930;
inline constexpr int kBombersImage = 30931;
inline constexpr int kUtilityAircraftImage = 30932;
inline constexpr int kAircraftImage = 30933;

// The pictures of the final result.
inline constexpr int kDrawResultImage = 78010;
inline constexpr int kAxisWinImage = 78020;
inline constexpr int kSovietWinImage = 78030;
// Painted by the weather screen.
inline constexpr int kWeatherMapImage = 78100;

// The initiative box of the turn summary.
constexpr int InitiativeBoxImage(Side side) { return ImageOfSide(side, 3901, 3902); }

// On the map.
inline constexpr int kJumpMapImage = 1101;
inline constexpr int kVerticalRedLineImage = 1911;
inline constexpr int kHorizontalRedLineImage = 1912;
inline constexpr int kNewEventsImage = 6120;
inline constexpr int kNewEventsBlinkImage = 6121;

inline constexpr int kTurnBarButtonImage = 82005;

// Pictures of records. Chips are absent for some nations; the numbers are what the record art loaders answer.
constexpr int SideChipImage(Side side) { return ImageOfSide(side, 4000, 4001); }
constexpr int SideCircleImage(Side side) { return ImageOfSide(side, 4002, 4003); }
constexpr int NationChipImage(NationId nation) { return 4100 + nation; }
constexpr int GroundElementImage(int number) { return 35000 + number; }
constexpr int AircraftImage(int number) { return 40000 + number; }

}  // namespace qv
