#pragma once
// The record numbers of the students of the evaluation fixture class QZEV06
// (tests/evaluation/fixtures/QZEV06.md), which the tests of several areas open.

enum Qzev06Student { Abernathy = 1, Fitzgerald = 2, Chen = 3, Diaz = 4, Bell = 5, Gorman = 6, Evans = 7 };
