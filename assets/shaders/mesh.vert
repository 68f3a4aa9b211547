layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 ownColor;
layout(location = 4) in vec4 ownFinish;  // paint, glow, metallic, gloss

layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 color;
layout(location = 9) in vec4 emissionAndBurn;
layout(location = 10) in vec4 finish;  // metallic, gloss, unlit, edge width
layout(location = 11) in vec4 edgeColor;
layout(location = 12) in vec4 mapScaleAndOffset;

out vec4 worldAndFog;
out vec3 worldNormal;
flat out vec4 albedoAndMetallic;
flat out vec4 emissionAndGloss;
#if SHADOW_TAPS > 0
out vec3 shadowPoint;
#endif
#if TEXTURED
out vec2 mapPoint;
#endif
#if BURNING
flat out float burn;
#endif
#if EFFECT
flat out vec4 edge;
flat out vec3 effect;  // opacity, unlit, edge width
#endif

void main() {
    vec3 world = vec4(position, 1.0) * mat3x4(row0, row1, row2);
    vec3 squaredScale = row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz;
    worldNormal = normalize(normal / max(squaredScale, 1e-10) * mat3(row0.xyz, row1.xyz, row2.xyz));
    worldAndFog = vec4(world, FogAt(world));
    gl_Position = ToClip(world);

    float paint = ownFinish.x;
    vec3 own = ownColor.rgb * ownColor.rgb;
    vec2 metallicAndGloss = mix(ownFinish.zw, finish.xy, paint);
    albedoAndMetallic = vec4(own * mix(vec3(1.0), color.rgb, paint), metallicAndGloss.x);
    emissionAndGloss = vec4(mix(own * 2.0, emissionAndBurn.rgb, paint) * ownFinish.y, metallicAndGloss.y);

#if SHADOW_TAPS > 0
    // Reading from a little above the surface keeps it from shadowing itself.
    shadowPoint = (shadowProjection * vec4(world + worldNormal * shadowTexel * 2.2, 1.0)).xyz * 0.5 + 0.5;
#endif
#if TEXTURED
    vec2 fromBottom = vec2(uv.x, 1.0 - uv.y) * mapScaleAndOffset.xy + mapScaleAndOffset.zw;
    mapPoint = vec2(fromBottom.x, 1.0 - fromBottom.y);
#endif
#if BURNING
    burn = emissionAndBurn.w;
#endif
#if EFFECT
    edge = edgeColor;
    effect = vec3(color.a * ownColor.a, finish.zw);
#endif
}
