/*
 * Gives an object a life record that outlives it, so that a Weak pointer can still learn that the
 * object has ended.
 */
#include "platform/events/Object.h"

namespace orvanta {

Object::~Object()
{
    if (life_)
        life_->ended = true;
}

const std::shared_ptr<Object::Life>& Object::life() const
{
    // Made on first use and shared from then on.
    if (!life_)
        life_ = std::make_shared<Life>();
    return life_;
}

void Factory::finish(Object& object)
{
    object.life()->shared = true;
    object.assemble();
    object.init();
}

Object* wholeRun()
{
    static Object owner;
    return &owner;
}

} // namespace orvanta
