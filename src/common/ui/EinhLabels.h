// The unit labels of a window: every window with values shows their units on labels marked by a
// "Tag" property, and relabels them when the user chooses other units.
#pragma once

class QWidget;

// Relabels the unit labels of one window by their "Tag" property: 3 capacity, 4 power,
// 5 temperature, 6 temperature difference.
void EinhLabelsSetzen(QWidget* fenster);
