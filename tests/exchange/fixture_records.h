#pragma once
// The record numbers of the fixture class's students.

enum Rec { Abernathy = 1, Fitzgerald = 2, Chen = 3, Diaz = 4, Bell = 5, Gorman = 6, Evans = 7 };
