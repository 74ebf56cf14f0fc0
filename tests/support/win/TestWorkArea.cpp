/*
 * Swaps the system's work area for the object's lifetime and reads it back to check that the
 * requested size took effect.
 */
#include "tests/support/win/TestWorkArea.h"

#include <gtest/gtest.h>

cTestWorkArea::cTestWorkArea(LONG width, LONG height) : m_Area{0, 0, width, height} {
  // Read before the change, because the destructor puts this rectangle back.
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &m_Before, 0));
  EXPECT_TRUE(SystemParametersInfoA(SPI_SETWORKAREA, 0, &m_Area, 0));
  RECT now = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &now, 0);
  EXPECT_EQ(now.right, width) << "the work area is the test's";
  EXPECT_EQ(now.bottom, height) << "the work area is the test's";
}

cTestWorkArea::~cTestWorkArea() { SystemParametersInfoA(SPI_SETWORKAREA, 0, &m_Before, 0); }
