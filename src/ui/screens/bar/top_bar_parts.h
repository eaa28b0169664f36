#pragma once

// The parts of the top bar, each added to the panel being built.

namespace qv {

class ButtonRow;

// The three group headers, and the upper row with the chosen group's buttons.
void AddButtonGroups();
// The two air screens, which both rows offer.
void AddAirScreenButtons(ButtonRow& row);
// The lower row: the buttons of air planning or of movement.
void AddModeRow();
void AddSoftFactorSelector();
// The selected hex's location, air base, port and depot.
void AddSelectedHexControls();
// The date, the turn, the admin points and the figures of the transport modes.
void AddStatusLine();
void AddPhaseTitle();

}  // namespace qv
