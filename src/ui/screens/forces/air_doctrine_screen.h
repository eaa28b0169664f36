#pragma once

namespace qv {

// Shows the doctrine of `gEditedAirDirectiveHq`, or without one a list of all the side's air HQs.
void BuildAirDoctrineWindow(int window);
void DrawAirDoctrineWindow(int window);

void BuildAirbornePlanningWindow(int window);
void DrawAirbornePlanningWindow(int window);

}  // namespace qv
