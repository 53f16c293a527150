#pragma once

// Makes screen readers speak a result label as "欧阳浦，含义…": its name together with its
// meaning, where it has one, in its accessible name, and no separate description.
void installResultLabelAccessibility();
