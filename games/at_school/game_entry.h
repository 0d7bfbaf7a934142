#pragma once
// What At School's registration gives the shell beyond its table row: the meaning of the
// options' speed bar.

// The monster's interval for the speed bar's value 0..20000: 350 less a hundredth of the
// value, rounded to the nearest whole number, a half to the even one.
int MonsterDelayFor(int scrollValue);
