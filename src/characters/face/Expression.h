/*
 * Names the expressions that the face and eye code share.
 */
#pragma once

enum class expressionEnum { none, surprised, happy, mad, cute, passive, closed, excited, sad, desperate, angry };
