#pragma once

// The Axis armies' dated orders to hold their cities late in the war; each acts for the Axis side.
namespace qv {

void AxisHoldCity2With9thArmy();
void AxisHoldCity11With4thPanzerArmy();
void AxisHoldCity880With6thArmy();
void AxisHoldCity17With3rdPanzerArmy();
void AxisHoldCity1330With9thArmy();
void AxisHoldCity1326With9thArmy();
void AxisHoldCity1118With17thArmy();
void AxisHoldCity9With6thArmy();
void AxisHoldCity1538Line();
void AxisOrganizeOKHDefence();

}  // namespace qv
