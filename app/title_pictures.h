#pragma once
// The four title pictures the title window cycles through: soft colour gradients, a simple neutral motif each
// (bubbles, stars, waves, a quill) and the word "Quillery".
#include <QImage>

// number: 1 to 4.
QImage titlePicture(int number);
