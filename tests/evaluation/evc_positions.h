#pragma once
// The students' places in the fixture class's list, as the class evaluation shows them.

enum Pos { Abernathy = 1, Bell, Chen, Diaz, Fitzgerald };
