/*
 * Calls the painter on enable only while the Image still lacks a sprite.
 */
#include "scenes/art/PaintedSprite.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void PaintedSprite::OnEnable() {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (image && !image->sprite && paint) image->sprite = paint();
}
