#pragma once

// The program's three windows, each created once at start-up and valid until the program ends.
// Handlers reach the other windows only through these.

class TForm1;
class TForm2;
class TForm3;

extern TForm1 *Form1;
extern TForm2 *Form2;
extern TForm3 *Form3;
