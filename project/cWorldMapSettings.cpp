/*
 * Holds the chosen map size apart from the document until Apply hands it to SetSize, and fixes the
 * limits of the dialog's numeric fields.
 */
#include "project/cWorldMapSettings.h"

const cWorldMapSettings::cRange cWorldMapSettings::kWidth = {kIdcMapWidth, kIdcMapWidthSpin, 20, 200};
const cWorldMapSettings::cRange cWorldMapSettings::kHeight = {kIdcMapHeight, kIdcMapHeightSpin, 15, 150};
// Positions count from 0, so the limits here are one below the largest size: 199 for width 200,
// 149 for height 150.
const cWorldMapSettings::cRange cWorldMapSettings::kStartX = {kIdcMapStartX, kIdcMapStartXSpin, 0, 199};
const cWorldMapSettings::cRange cWorldMapSettings::kStartY = {kIdcMapStartY, kIdcMapStartYSpin, 0, 149};
const cWorldMapSettings::cRange cWorldMapSettings::kBackColor = {kIdcMapBackColor, kIdcMapBackColorSpin, 16, 207};

cWorldMapSettings::cWorldMapSettings(const cWorldMapDoc& doc)
    : m_nNewWidth(doc.m_nWidth), m_nNewHeight(doc.m_nHeight) {}

int cWorldMapSettings::Apply(cWorldMapDoc& doc) const { return doc.SetSize(m_nNewWidth, m_nNewHeight); }
