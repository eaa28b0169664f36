#pragma once

// The pieces of the production screen.
namespace qv {

struct ProductionSurvey;

inline bool gProductionFilter = false;  // only what is in production is listed
inline bool gShowProductionTypes = false;
inline bool gChartScaling = false;

// The scrolling list of products, and the column of areas and totals to its right.
void BuildProductionTable(const ProductionSurvey& survey);
void BuildProductionSummary(const ProductionSurvey& survey);

void BuildProductionCharts();
void DrawProductionCharts();

// Leaves the table for the cities that build a product: an element, or an aircraft negated.
void ListItemFactories(int product);

}  // namespace qv
