#pragma once
// The four title pictures the title window cycles through: soft colour gradients, a simple neutral motif each
// (bubbles, stars, waves, quills) and the word "Quillery", drawn for the largest title frame.
#include <QImage>

// number: 1 to 4.
QImage titlePicture(int number);
