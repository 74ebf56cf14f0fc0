#pragma once
// The variable names a test runs with: 1,000 common and 1,000 stage names, empty, registered for
// the pickers and row texts while the object lives; the common names found before are put back.

#include "app/cValInfoData.h"

class cTestVariableNames {
public:
  cTestVariableNames();
  ~cTestVariableNames();
  cTestVariableNames(const cTestVariableNames&) = delete;
  cTestVariableNames& operator=(const cTestVariableNames&) = delete;

private:
  cVector<cValInfoData> m_vSaved;
};
