// The matrix stack of the graphics layer, with rlgl's names. Transformations
// apply to everything drawn between rlPushMatrix and rlPopMatrix, inside the
// current 2D camera.
#pragma once

void rlPushMatrix();
void rlPopMatrix();
void rlTranslatef(float x, float y, float z);
void rlRotatef(float angle, float x, float y, float z);
