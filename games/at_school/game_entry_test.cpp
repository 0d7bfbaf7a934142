// At School's registration: the options' speed bar as the monster's interval.
#include "games/at_school/game_entry.h"

#include <gtest/gtest.h>

TEST(MonsterSpeed, TheMonsterDelayRoundsAHalfToTheEvenNumber) {
  struct Case {
    int value, delay;
  } cases[] = {{0, 350},      {20000, 150}, {10000, 250}, {50, 350},    {150, 348},
               {250, 348},    {349, 347},   {351, 346},   {10050, 250}, {10150, 248},
               {19950, 150},  {19949, 151}, {-5, 350},    {25000, 150}};
  for (const auto& c : cases) EXPECT_EQ(MonsterDelayFor(c.value), c.delay) << c.value;
}
