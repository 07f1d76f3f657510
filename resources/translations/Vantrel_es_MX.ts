<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_MX">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>Seleccione una acción:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Mostrar esta ventana al iniciar</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 puntos</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 puntos</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1sem </translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1d </translation>
    </message>
    <message>
        <source>%1h </source>
        <translation>%1h </translation>
    </message>
    <message>
        <source>%1min </source>
        <translation>%1min </translation>
    </message>
    <message>
        <source>%1s </source>
        <translation>%1s </translation>
    </message>
    <message>
        <source>%1ms </source>
        <translation>%1ms </translation>
    </message>
    <message>
        <source>%1TRANSLATE_micro_s </source>
        <translation>%1µs </translation>
    </message>
    <message>
        <source>%1ns </source>
        <translation>%1ns </translation>
    </message>
    <message>
        <source>w </source>
        <translation>sem </translation>
    </message>
    <message>
        <source>d </source>
        <translation>d </translation>
    </message>
    <message>
        <source>h </source>
        <translation>h </translation>
    </message>
    <message>
        <source>short_minute</source>
        <translation>min </translation>
    </message>
    <message>
        <source>%1ns</source>
        <translation>%1ns</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>short_femto</source>
        <translation>f</translation>
    </message>
    <message>
        <source>short_pico</source>
        <translation>p</translation>
    </message>
    <message>
        <source>short_nano</source>
        <translation>n</translation>
    </message>
    <message>
        <source>short_micro</source>
        <translation>µ</translation>
    </message>
    <message>
        <source>short_mili</source>
        <translation>m</translation>
    </message>
    <message>
        <source>short_kilo</source>
        <translation>k</translation>
    </message>
    <message>
        <source>short_mega</source>
        <translation>M</translation>
    </message>
    <message>
        <source>short_giga</source>
        <translation>G</translation>
    </message>
    <message>
        <source>short_tera</source>
        <translation>T</translation>
    </message>
    <message>
        <source>short_peta</source>
        <translation>P</translation>
    </message>
    <message>
        <source>5TRANSLATE_micro_s</source>
        <translation>5µs</translation>
    </message>
    <message>
        <source>10TRANSLATE_micro_s</source>
        <translation>10µs</translation>
    </message>
    <message>
        <source>50TRANSLATE_micro_s</source>
        <translation>50µs</translation>
    </message>
    <message>
        <source>100TRANSLATE_micro_s</source>
        <translation>100µs</translation>
    </message>
    <message>
        <source>500TRANSLATE_micro_s</source>
        <translation>500µs</translation>
    </message>
    <message>
        <source>dV/dt (%1/%2 for %3)</source>
        <translation>dV/dt (%1/%2 durante %3)</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>Tiempo estimado de registro:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Cambios rápidos de tensión</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>Variaciones de forma de onda U</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>Saltos de fase U</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Mains signalling (%1%2)</source>
        <translation>Señalización en la red (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>Forma de onda (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>Transitorio (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>RMS (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Valor/duración</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Gráfica temporal</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L2*</source>
        <translation>L2*</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L1-2*</source>
        <translation>L1-2*</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L2*-3</source>
        <translation>L2*-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>L1-PE</source>
        <translation>L1-PE</translation>
    </message>
    <message>
        <source>L2-PE</source>
        <translation>L2-PE</translation>
    </message>
    <message>
        <source>L2*-PE</source>
        <translation>L2*-PE</translation>
    </message>
    <message>
        <source>L3-PE</source>
        <translation>L3-PE</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B*</source>
        <translation>B*</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>A-B</source>
        <translation>A-B</translation>
    </message>
    <message>
        <source>B-C</source>
        <translation>B-C</translation>
    </message>
    <message>
        <source>C-A</source>
        <translation>C-A</translation>
    </message>
    <message>
        <source>A-PE</source>
        <translation>A-PE</translation>
    </message>
    <message>
        <source>B-PE</source>
        <translation>B-PE</translation>
    </message>
    <message>
        <source>B*-PE</source>
        <translation>B*-PE</translation>
    </message>
    <message>
        <source>C-PE</source>
        <translation>C-PE</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>L+/L-</source>
        <translation>L+/L-</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primario</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundario</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Tensiones y corrientes</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Potencias y armónicas</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>Frecuencia de red (conexión síncrona)</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>máx.</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>I &lt; min</source>
        <translation>I &lt; mín</translation>
    </message>
    <message>
        <source>I &gt; max</source>
        <translation>I &gt; máx</translation>
    </message>
    <message>
        <source>I &amp;lt; min</source>
        <translation>I &amp;lt; mín</translation>
    </message>
    <message>
        <source>I &amp;gt; max</source>
        <translation>I &amp;gt; máx</translation>
    </message>
    <message>
        <source>U CF &lt; min</source>
        <translation>U CF &lt; mín</translation>
    </message>
    <message>
        <source>U CF &gt; max</source>
        <translation>U CF &gt; máx</translation>
    </message>
    <message>
        <source>U CF &amp;lt; min</source>
        <translation>U CF &amp;lt; mín</translation>
    </message>
    <message>
        <source>U CF &amp;gt; max</source>
        <translation>U CF &amp;gt; máx</translation>
    </message>
    <message>
        <source>I CF &lt; min</source>
        <translation>I CF &lt; mín</translation>
    </message>
    <message>
        <source>I CF &gt; max</source>
        <translation>I CF &gt; máx</translation>
    </message>
    <message>
        <source>I CF &amp;lt; min</source>
        <translation>I CF &amp;lt; mín</translation>
    </message>
    <message>
        <source>I CF &amp;gt; max</source>
        <translation>I CF &amp;gt; máx</translation>
    </message>
    <message>
        <source>f &lt; min</source>
        <translation>f &lt; mín</translation>
    </message>
    <message>
        <source>f &gt; max</source>
        <translation>f &gt; máx</translation>
    </message>
    <message>
        <source>f &amp;lt; min</source>
        <translation>f &amp;lt; mín</translation>
    </message>
    <message>
        <source>f &amp;gt; max</source>
        <translation>f &amp;gt; máx</translation>
    </message>
    <message>
        <source>P &lt; min</source>
        <translation>P &lt; mín</translation>
    </message>
    <message>
        <source>P &gt; max</source>
        <translation>P &gt; máx</translation>
    </message>
    <message>
        <source>P &amp;lt; min</source>
        <translation>P &amp;lt; mín</translation>
    </message>
    <message>
        <source>P &amp;gt; max</source>
        <translation>P &amp;gt; máx</translation>
    </message>
    <message>
        <source>QB &lt; min</source>
        <translation>QB &lt; mín</translation>
    </message>
    <message>
        <source>QB &gt; max</source>
        <translation>QB &gt; máx</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; mín</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>S &lt; min</source>
        <translation>S &lt; mín</translation>
    </message>
    <message>
        <source>S &gt; max</source>
        <translation>S &gt; máx</translation>
    </message>
    <message>
        <source>S &amp;lt; min</source>
        <translation>S &amp;lt; mín</translation>
    </message>
    <message>
        <source>S &amp;gt; max</source>
        <translation>S &amp;gt; máx</translation>
    </message>
    <message>
        <source>D &lt; min</source>
        <translation>D &lt; mín</translation>
    </message>
    <message>
        <source>D &gt; max</source>
        <translation>D &gt; máx</translation>
    </message>
    <message>
        <source>D &amp;lt; min</source>
        <translation>D &amp;lt; mín</translation>
    </message>
    <message>
        <source>D &amp;gt; max</source>
        <translation>D &amp;gt; máx</translation>
    </message>
    <message>
        <source>PF &lt; min</source>
        <translation>PF &lt; mín</translation>
    </message>
    <message>
        <source>PF &gt; max</source>
        <translation>PF &gt; máx</translation>
    </message>
    <message>
        <source>PF &amp;lt; min</source>
        <translation>PF &amp;lt; mín</translation>
    </message>
    <message>
        <source>PF &amp;gt; max</source>
        <translation>PF &amp;gt; máx</translation>
    </message>
    <message>
        <source>U DC &lt; min</source>
        <translation>U DC &lt; mín</translation>
    </message>
    <message>
        <source>U DC &gt; max</source>
        <translation>U DC &gt; máx</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; mín</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>I DC &lt; min</source>
        <translation>I DC &lt; mín</translation>
    </message>
    <message>
        <source>I DC &gt; max</source>
        <translation>I DC &gt; máx</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; mín</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>Q1 &lt; min</source>
        <translation>Q1 &lt; mín</translation>
    </message>
    <message>
        <source>Q1 &gt; max</source>
        <translation>Q1 &gt; máx</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; mín</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>Sn &lt; min</source>
        <translation>Sn &lt; mín</translation>
    </message>
    <message>
        <source>Sn &gt; max</source>
        <translation>Sn &gt; máx</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; mín</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source> &lt; min</source>
        <translation> &lt; mín</translation>
    </message>
    <message>
        <source> &gt; max</source>
        <translation> &gt; máx</translation>
    </message>
    <message>
        <source> &amp;lt; min</source>
        <translation> &amp;lt; mín</translation>
    </message>
    <message>
        <source> &amp;gt; max</source>
        <translation> &amp;gt; máx</translation>
    </message>
    <message>
        <source>L+ &lt; min</source>
        <translation>L+ &lt; mín</translation>
    </message>
    <message>
        <source>L+ &gt; max</source>
        <translation>L+ &gt; máx</translation>
    </message>
    <message>
        <source>L+ &amp;lt; min</source>
        <translation>L+ &amp;lt; mín</translation>
    </message>
    <message>
        <source>L+ &amp;gt; max</source>
        <translation>L+ &amp;gt; máx</translation>
    </message>
    <message>
        <source>C- &lt; min</source>
        <translation>C- &lt; mín</translation>
    </message>
    <message>
        <source>C- &gt; max</source>
        <translation>C- &gt; máx</translation>
    </message>
    <message>
        <source>C- &amp;lt; min</source>
        <translation>C- &amp;lt; mín</translation>
    </message>
    <message>
        <source>C- &amp;gt; max</source>
        <translation>C- &amp;gt; máx</translation>
    </message>
    <message>
        <source>L- &lt; min</source>
        <translation>L- &lt; mín</translation>
    </message>
    <message>
        <source>L- &gt; max</source>
        <translation>L- &gt; máx</translation>
    </message>
    <message>
        <source>L- &amp;lt; min</source>
        <translation>L- &amp;lt; mín</translation>
    </message>
    <message>
        <source>L- &amp;gt; max</source>
        <translation>L- &amp;gt; máx</translation>
    </message>
    <message>
        <source>C+ &lt; min</source>
        <translation>C+ &lt; mín</translation>
    </message>
    <message>
        <source>C+ &gt; max</source>
        <translation>C+ &gt; máx</translation>
    </message>
    <message>
        <source>C+ &amp;lt; min</source>
        <translation>C+ &amp;lt; mín</translation>
    </message>
    <message>
        <source>C+ &amp;gt; max</source>
        <translation>C+ &amp;gt; máx</translation>
    </message>
    <message>
        <source>U THD &gt; max</source>
        <translation>U THD &gt; máx</translation>
    </message>
    <message>
        <source>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>I THD &gt; max</source>
        <translation>I THD &gt; máx</translation>
    </message>
    <message>
        <source>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>K factor &gt; max</source>
        <translation>factor K &gt; máx</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>factor K &amp;gt; máx</translation>
    </message>
    <message>
        <source>U2/U1 &gt; max</source>
        <translation>U2/U1 &gt; máx</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>I2/I1 &gt; max</source>
        <translation>I2/I1 &gt; máx</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>PST &gt; max</source>
        <translation>PST &gt; máx</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>PLT &gt; max</source>
        <translation>PLT &gt; máx</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>U TID &gt; max</source>
        <translation>U TID &gt; máx</translation>
    </message>
    <message>
        <source>U TID &amp;gt; max</source>
        <translation>U TID &amp;gt; máx</translation>
    </message>
    <message>
        <source>I TID &gt; max</source>
        <translation>I TID &gt; máx</translation>
    </message>
    <message>
        <source>I TID &amp;gt; max</source>
        <translation>I TID &amp;gt; máx</translation>
    </message>
    <message>
        <source>EQ%1L+ &gt; max</source>
        <translation>EQ%1L+ &gt; máx</translation>
    </message>
    <message>
        <source>EQ%1L+ &amp;gt; max</source>
        <translation>EQ%1L+ &amp;gt; máx</translation>
    </message>
    <message>
        <source>EQ%1C- &gt; max</source>
        <translation>EQ%1C- &gt; máx</translation>
    </message>
    <message>
        <source>EQ%1C- &amp;gt; max</source>
        <translation>EQ%1C- &amp;gt; máx</translation>
    </message>
    <message>
        <source>EQ%1L- &gt; max</source>
        <translation>EQ%1L- &gt; máx</translation>
    </message>
    <message>
        <source>EQ%1L- &amp;gt; max</source>
        <translation>EQ%1L- &amp;gt; máx</translation>
    </message>
    <message>
        <source>EQ%1C+ &gt; max</source>
        <translation>EQ%1C+ &gt; máx</translation>
    </message>
    <message>
        <source>EQ%1C+ &amp;gt; max</source>
        <translation>EQ%1C+ &amp;gt; máx</translation>
    </message>
    <message>
        <source>EP+ &gt; max</source>
        <translation>EP+ &gt; máx</translation>
    </message>
    <message>
        <source>EP- &gt; max</source>
        <translation>EP- &gt; máx</translation>
    </message>
    <message>
        <source>EP+ &amp;gt; max</source>
        <translation>EP+ &amp;gt; máx</translation>
    </message>
    <message>
        <source>EP- &amp;gt; max</source>
        <translation>EP- &amp;gt; máx</translation>
    </message>
    <message>
        <source>EQ+ &gt; max</source>
        <translation>EQ+ &gt; máx</translation>
    </message>
    <message>
        <source>EQ- &gt; max</source>
        <translation>EQ- &gt; máx</translation>
    </message>
    <message>
        <source>EQ+ &amp;gt; max</source>
        <translation>EQ+ &amp;gt; máx</translation>
    </message>
    <message>
        <source>EQ- &amp;gt; max</source>
        <translation>EQ- &amp;gt; máx</translation>
    </message>
    <message>
        <source>ES &gt; max</source>
        <translation>ES &gt; máx</translation>
    </message>
    <message>
        <source>ES &amp;gt; max</source>
        <translation>ES &amp;gt; máx</translation>
    </message>
    <message>
        <source>U H %1 &gt; max</source>
        <translation>U H %1 &gt; máx</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>I H %1 &gt; max</source>
        <translation>I H %1 &gt; máx</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>U IH %1 &gt; max</source>
        <translation>U IH %1 &gt; máx</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>I IH %1 &gt; max</source>
        <translation>I IH %1 &gt; máx</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; máx</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Waveshape variation U</source>
        <translation>Variación de forma de onda U</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>Salto de fase U</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>Hueco V</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>Elevación V</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>Interrupción V</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>U &amp;gt; max</source>
        <translation>U &amp;gt; máx</translation>
    </message>
    <message>
        <source>U &gt; max</source>
        <translation>U &gt; máx</translation>
    </message>
    <message>
        <source>unknown(%1)</source>
        <translation>desconocido(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>Inmediato: el registro comienza inmediatamente después de pulsar el botón START/STOP.</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>Según programación: después de pulsar el botón START/STOP el analizador
espera la hora indicada para comenzar el registro.</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Inmediato</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>Corriente de arranque</translation>
    </message>
    <message>
        <source>s</source>
        <comment>duration</comment>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsHtml</name>
    <message>
        <source>Energy cost report</source>
        <translation>Reporte de costo de energía</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Número de reporte:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Intervalos tarificados:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Intervalos sin datos:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Tarifa de una zona (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Tarifa multizona (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Tarifa anual (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Energía [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>Gráfica de costos</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>Naranja: horas punta; azul: horas fuera de punta.</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>Reporte de costo de energía</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Número de reporte:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Intervalos tarificados:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Intervalos sin datos:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Tarifa de una zona (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Tarifa multizona (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Tarifa anual (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Energía [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>Datos de flujo rápido</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>Desbordamiento A/D</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>resincronización de tiempo</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>GPS sin sincronización</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>PLL sin sincronización</translation>
    </message>
    <message>
        <source>event</source>
        <translation>evento</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analizador:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>Inicio del registro</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>Fin del registro</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Número de eventos:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>Configuración predeterminada del registro</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>Configuración predeterminada de la norma</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>modificado</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Configuración del registro</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>Norma predeterminada</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 no es una tarjeta de analizador: su archivo de identificación (%4 bytes) no es uno que escriba un analizador.</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1: no se ofrece el %2 con número de serie %3: %3 no es un número de serie de este modelo (%4).</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1: no se ofrece la tarjeta del %2 con número de serie %3: falta su archivo %4.</translation>
    </message>
</context>
<context>
    <name>Vtl15::StandardSettingsUpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagDialogFactory</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> y </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>¡La configuración no se ha guardado! Confirme que desea sobrescribir la configuración.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>La lectura de la configuración se completó correctamente.</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>Confirme la escritura de la configuración en el analizador.</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>Escribir la nueva configuración borrará todos los datos registrados en la tarjeta de memoria.</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>Confirme la escritura de la configuración seleccionada en el analizador.</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>Escribir la nueva configuración seleccionada borrará los datos de la configuración seleccionada registrados en la tarjeta de memoria.</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>La escritura de la configuración se completó correctamente.</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>¡Error al escribir la configuración!</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>No se puede enviar la configuración. El analizador está registrando datos.</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>No se puede enviar la configuración. El analizador conectado no es válido.</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>Hora del programador no válida.</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>La configuración según la norma cambiará la configuración del punto de medición.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>¿Está seguro de que desea continuar?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>¿Está seguro de que desea restaurar los &lt;b&gt;valores predeterminados&lt;/b&gt;?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡No se puede leer la configuración predeterminada del usuario!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>No se encontró el archivo de configuración.</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>En su lugar se cargó la configuración de fábrica.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Error al cargar la configuración!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Error de lectura!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>El archivo seleccionado no es un archivo de análisis válido.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>Se detectaron datos no válidos: error en el rango del análisis. ¿Desea realizar la recuperación de datos?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡No se pueden recuperar los datos!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>Hay más de %1 valores seleccionados. La gráfica mostrará solo los primeros %1 valores.</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>¿Borrar los datos después de importar?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡No se puede iniciar el registro!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>No queda espacio en disco para el punto indicado.</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>Solo está disponible el modo en vivo.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>La hora del programador ya pasó.</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>¡Se perdió la conexión!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>Error al establecer la configuración de seguridad.</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Configuración del analizador</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>La configuración se estableció correctamente.</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>No se puede enviar la configuración. El analizador está registrando datos.</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>Se detectaron datos con una hora de registro posterior. No se permite cambiar a una hora anterior. Para establecer una hora anterior, guarde los datos registrados en disco y borre los datos de la tarjeta de memoria.</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>¡No se puede importar!</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>Tipo de conexión incorrecto.</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>Hay más de 12 columnas seleccionadas. El reporte contendrá solo las primeras 12 columnas.</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Reporte del usuario</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>Hay más de 1,000,000 de celdas seleccionadas. Para copiar más de 1,000,000 de celdas, use la opción de guardar reporte.</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>Hay más de 1,000,000 de celdas seleccionadas. Para ver más de 1,000,000 de celdas, use la opción de guardar reporte.</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>¡Error al generar el reporte!</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>No hay suficientes datos.</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Reporte según la norma</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>¡Se canceló la generación del reporte!</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>La fase de las sondas se estableció correctamente.</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>Fase de las sondas</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>No se puede enviar la fase de las sondas. El analizador está registrando datos.</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>Los datos se borraron correctamente.</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>La tarjeta se formateó correctamente.</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>No se pueden borrar los datos. El analizador está registrando datos.</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>No se puede formatear la tarjeta. El analizador está registrando datos.</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>Está conectado a un analizador distinto del que se editó.</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>Analizador no conectado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Se canceló la importación!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Error al importar los datos!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Error en la importación!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>Versión obsoleta del formato de datos</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>¡Error al restaurar el modo de comunicación!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>Presione el botón START del analizador para forzar la desactivación del modo de almacenamiento masivo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Formato de PIN incorrecto!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>El formato correcto es:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Formato de número de serie incorrecto!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>El analizador con esta versión de hardware no admite:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- selección automática de sondas</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>Versión mínima de hardware requerida: HWg.</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>Por favor:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- seleccione las sondas manualmente</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- el registro de eventos transitorios con umbral inferior a 150 V</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- establezca el umbral de transitorios en mín. 150 V</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Error de operación</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>No hay espacio en disco asignado para el punto indicado.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>¿Está seguro de que desea desactivar el módulo &lt;b&gt;XR-9&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>Después de desactivarlo, no será posible la comunicación con el analizador mediante XR-9.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>¿Está seguro de que desea desactivar el módulo &lt;b&gt;GSM&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>Después de desactivarlo, no serán posibles la comunicación con el analizador mediante GSM ni las alertas por SMS.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>¿Está seguro de que desea desactivar el módulo &lt;b&gt;WiFi&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>Después de desactivarlo, no será posible la comunicación con el analizador mediante WiFi.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>¿Está seguro de que desea borrar los datos?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>El formateo de la tarjeta de memoria borrará todos los datos guardados y restaurará la configuración predeterminada del registro.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>La actualización del analizador borrará todos los datos guardados y restaurará la configuración predeterminada del registro.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>La configuración de fábrica cambiará la configuración actual.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>Ya está conectado con el analizador.</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>El analizador ya existe en la base de datos de analizadores.</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Base de datos de analizadores</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>No se permite un nombre de tarifa vacío.</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>Nombre de tarifa vacío</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Conflictos:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>Se usará la primera coincidencia.</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>Hubo conflictos en las zonas de facturación</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tipo de conexión inadecuado para cambiar la configuración de %1.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>Las conexiones correctas son: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>¡No se puede generar el resumen en tabla! </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Resumen rápido</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>¡No se puede generar el resumen gráfico!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>¿Está seguro de que desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>¿Está seguro de que desea salir del análisis?</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>¿Está seguro de que desea abrir un nuevo archivo de análisis?</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>Abrir un archivo nuevo cerrará la ventana abierta.</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>¿Está seguro de que desea abrir el análisis?</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>Abrir el análisis cerrará la ventana abierta.</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>No se pueden importar los datos.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>Falta la configuración de la norma para los puntos de medición %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;Debe enviar la nueva configuración del analizador antes de iniciar el registro.</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>Error en la configuración de la norma</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>¡Error! No queda suficiente espacio en el disco duro.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>Seleccione el tipo de datos:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>¡Error! Falta la tarjeta SD o está dañada.</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>Se está generando el reporte. Espere a que termine la generación o cancélela.</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>Es necesario actualizar el analizador a una versión más reciente para mostrar la ventana solicitada</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>El analizador requiere actualización</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>¿Realmente desea salir del asistente de configuración del registro?</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>¡Se perderán todos los cambios!</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>La configuración elegida requiere una versión más reciente del firmware del analizador.</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>Es necesario actualizar el medidor.</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>Configuración del punto de medición no válida</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>¡La contraseña es demasiado corta!</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>Debe tener al menos 8 caracteres.</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>¡La contraseña es demasiado larga!</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>Debe tener como máximo 63 caracteres.</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>¡El SSID es demasiado corto!</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>Debe tener al menos 1 carácter.</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>¡El SSID es demasiado largo!</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>Debe tener como máximo 32 caracteres.</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>La versión actual del firmware del analizador no admite el modo de punto de acceso WiFi.</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>Es necesario actualizar el analizador a una versión más reciente para usar todas las funciones.</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>No se puede iniciar el registro. Falló la detección automática de sondas. Verifique la conexión de las sondas.</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>Falló la detección automática de sondas</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>Problema al borrar los datos.</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>Intente de nuevo o haga un respaldo de los datos y borre manualmente la memoria del analizador desde el menú Analizador -&gt; Borrado de datos.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>Configuración enviada</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>La configuración se envió correctamente al analizador.</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>¿Desea iniciar el registro?</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>Se requiere el firmware %1 o posterior.</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>Error al establecer la fecha y la hora.</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>El analizador reparte toda su tarjeta de memoria entre los puntos de medición.</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>Asigne la parte libre de la tarjeta a un punto de medición antes de enviar la configuración.</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>No hay datos seleccionados.</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>Primero seleccione los datos de un punto de medición en la línea de tiempo.</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>El archivo de análisis fue importado por otra versión del programa y esta no puede leerlo. Importe de nuevo el registro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Error al guardar!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>No se pudo guardar la lista de analizadores registrados, por lo que se perderían los recordatorios modificados. Verifique que se pueda escribir en la carpeta de usuario del programa y vuelva a confirmar.</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>No se pudo leer el archivo %1, por lo que el programa continúa con su configuración predeterminada.</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>Su contenido se conserva, sin cambios, en %1.</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>Tampoco se pudo guardar una copia de él, por lo que el programa no lo sobrescribe.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo %1.</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>No existe, no se puede leer o no es un archivo que el programa abra.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡No hay datos que leer!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>Los puntos de medición elegidos no contienen datos registrados.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;No se enviaron los ajustes del puerto.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>El analizador informó un valor que ningún botón de esta página muestra. Elija un botón en cada grupo que no muestre ninguno y vuelva a presionar Cambiar.</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>El analizador está conectado, pero su PIN no se pudo guardar en la lista de analizadores registrados. Compruebe que se puede escribir en la carpeta de usuario del programa.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>Archivos de configuración (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>Archivos de análisis (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>Archivos de configuración (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Archivos de imagen (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>Archivos de imagen (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>Archivos de imagen (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>Archivos de imagen (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>Archivos HTML (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>Archivos PQDIF (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Archivos de Vantrel (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Archivos %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>Simulador</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR26AnalyzerStatus</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>Carga en pausa</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En carga</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Precarga</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registro detenido</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Registro en curso</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formateo</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Sin tarjeta de memoria</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>falla de la tarjeta de memoria</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Esperando el PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>Modo antirrobo</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>%1% (%2%3)</source>
        <translation>%1% (%2%3)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Charging paused</source>
        <translation>Carga en pausa</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En carga</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Precarga</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaAbout</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>Importando datos</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Recibido:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>Tiempo estimado:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>Cambiando el modo de comunicación ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>Base de datos de analizadores</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>Descripción del nuevo analizador:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Tipo de analizador:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>PIN autom.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Cambiar código PIN</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Cambiar configuración GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Cambiar configuración WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>Nuevo código PIN</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Confirmar código PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>Cambiar código PIN del equipo</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(sin conexión)</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>Los PIN no coinciden.</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>Formato de PIN no válido</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>Base de datos de analizadores</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>Editar la descripción del analizador:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Tipo de analizador:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Fecha de calibración:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Recordatorio de vencimiento</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>PIN autom.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Cambiar código PIN</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Cambiar configuración GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Cambiar configuración WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>Cambiar código PIN de GSM</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>Código PIN anterior:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>Nuevo código PIN</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Confirmar código PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmSettings</name>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>Cambiar PIN de GSM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>Configuración GSM</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(sin conexión)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRegisteredDevicesTableModel</name>
    <message>
        <source>No.</source>
        <translation>Núm.</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>¿PIN autom.?</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>¿SIM activa?</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>Dirección IP GSM</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>Dirección IP WiFi</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Recordatorio de vencimiento</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>Base de datos de analizadores</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>Eliminar analizador:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>¿Está seguro de que desea eliminar el analizador</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>de la base de datos de la aplicación?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>Ingrese el PIN de la tarjeta SIM</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>Desbloquear tarjeta SIM</translation>
    </message>
    <message>
        <source>PUK:</source>
        <translation>PUK:</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbWiFiSettings</name>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>WiFi network SSID to which the analyzer will be connected</source>
        <translation>SSID de la red WiFi a la que se conectará el analizador</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>Contraseña de la red WiFi a la que se conectará el analizador</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Automática (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>IP del analizador a la que Vantrel intentará conectarse</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>Dirección IP externa</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Puerto externo</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>Configuración WiFi</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(sin conexión)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcAccessDenied</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>Error al conectar con el analizador. Código PIN incorrecto.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>La comunicación con el analizador se bloqueará durante 10 minutos después de tres intentos fallidos de autorización.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>Analizador bloqueado debido a demasiados intentos de PIN no válidos.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>Ingrese el PIN:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>Guardar el PIN en la base de datos</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ingresar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>Estableciendo la conexión...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>Conexión inalámbrica</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Conexión serial</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>Conexión GSM</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>Conexión WiFi</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>Conexión por tarjeta de memoria</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>Conexión no definida</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>Analizadores disponibles:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>Buscando analizadores...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 [S/N: %2]%3 - %4</source>
        <translation>%1 [N/S: %2]%3 - %4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStateError</name>
    <message>
        <source>Detected card doesn't comply with performance requirements or card is broken. Please insert valid card.</source>
        <translation>La tarjeta detectada no cumple los requisitos de rendimiento o está dañada. Inserte una tarjeta válida.</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>La tarjeta detectada debe formatearse. Primero complete el procedimiento de formateo de la tarjeta.</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>No se detectó ninguna tarjeta. Inserte una tarjeta válida.</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>La tarjeta detectada proviene de otro analizador. Ingrese un PIN válido.</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>Se detectó un procedimiento de actualización del firmware del analizador. Primero complete el procedimiento de actualización.</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>El analizador está conectado actualmente a la PC.</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>Estado del analizador no válido.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Argumento no válido.</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>No se puede establecer la conexión con el analizador.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStatusOk</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection established</source>
        <translation>Conexión establecida</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Versión de firmware: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Versión de hardware: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>N/S:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeAvailable</name>
    <message>
        <source>Firmware upgrade available</source>
        <translation>Actualización de firmware disponible</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>NOTA: Se formateará la tarjeta del analizador (se borrarán todos los datos).&lt;br/&gt;&lt;br/&gt;Antes de actualizar el firmware se deben guardar todos los datos. Al terminar la actualización, y antes de iniciar el registro de datos, se debe volver a hacer la configuración. Esto ayudará a evitar discrepancias en los datos registrados.</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>¿Desea actualizar el firmware del analizador a la versión más reciente?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>Historial de cambios del firmware</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>Error al actualizar el firmware del analizador.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>Progreso de la actualización del firmware del analizador:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>El firmware del analizador se actualizó correctamente.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeCloseToExpire</name>
    <message>
        <source>The following analyzers will expire soon:</source>
        <translation>La calibración de los siguientes analizadores vencerá pronto:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Recordar la próxima vez</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>Certificado de calibración</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>La calibración de los siguientes analizadores está vencida:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Fecha de calibración</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Recordar la próxima vez</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>Medios activos</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Puerto serial</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP por GSM</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable1Phase</name>
    <message>
        <source>Phase 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Prom.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Inst.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Cambiar
todos los
colores</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTable4Phase</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Phase 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Fase 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Fase 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Prom.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Inst.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Cambiar
todos los
colores</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableAsymmetry</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Prom.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Inst.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Cambiar
todos los
colores</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Fase 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Fase 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>prom.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Cambiar
todos los
colores</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>Analizador</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Configuración de pantalla</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>Tipo de analizador predeterminado:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>Agregar equipo al filtro</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleccionar equipo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>Editar equipo del filtro</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleccionar equipo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>Eliminar equipo del filtro</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>Abrir en modo de pantalla completa</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>Mostrar texto bajo los íconos</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>Mostrar la ventana de inicio al arrancar</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>Preguntar el modo de configuración</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>Zona de facturación I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>Zona de facturación II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>Zona de facturación III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>Equipos excluidos</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>Configuración CBEMA</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>Configuración ANSI</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>Configuración de tiempo del análisis de datos</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>Configuración de tarifas de energía</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>Tarifa de una zona</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>Tarifas multizona</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>Tarifas anuales</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>Config. del análisis de datos</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>Excluir los siguientes equipos:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>Mostrar la hora del análisis de datos según</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Hora UTC</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>Nota: El cambio de la configuración de hora se verá después de cargar los datos del análisis.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>Idioma predeterminado</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>Configuración de conexión</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>Medios activos</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Configuración del puerto serial</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP por GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>Puertos por explorar:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>Actualizar lista de puertos</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Velocidades (baudios):</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Control de flujo:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>Detección:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>No verificar otra configuración
distinta de la última guardada</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>Descartar la configuración guardada</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>Direcciones TCP/IP definidas:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Nombre del objeto:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>Estado de la búsqueda:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>Agregar dirección IP al módem GPS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>Editar dirección IP del módem GPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>Eliminar dirección IP del módem GPS</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>Datos adicionales del reporte</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>Configuración CSV</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Configuración de reportes</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>Buscar actualizaciones en línea</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>Buscar firmware nuevo al conectar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Cdg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>El análisis se modificó. ¿Guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>La configuración se modificó. ¿Guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>Número de reporte:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>Encabezado del reporte:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>Número de solicitud:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>Para el protocolo de medición núm.:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>Errores permisibles:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>Clase del analizador</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Company logo:</source>
        <translation>Logotipo de la empresa:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrGenerateRaportMicroinstallation</name>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>3-phases</source>
        <translation>Trifásico</translation>
    </message>
    <message>
        <source>P &gt; 0</source>
        <translation>P &gt; 0</translation>
    </message>
    <message>
        <source>P = 0</source>
        <translation>P = 0</translation>
    </message>
    <message>
        <source>P &lt; 0</source>
        <translation>P &lt; 0</translation>
    </message>
    <message>
        <source>Power consumption: P &gt; 0</source>
        <translation>Consumo de potencia: P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>Generación de potencia: P &lt; 0</translation>
    </message>
    <message>
        <source>%Pn</source>
        <translation>%Pn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Pn</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Pmax</source>
        <translation>Pmax</translation>
    </message>
    <message>
        <source>kW (1-p)</source>
        <translation>kW (1F)</translation>
    </message>
    <message>
        <source>kW (3-p)</source>
        <translation>kW (3F)</translation>
    </message>
    <message>
        <source>Inverter (cosφ = 1)</source>
        <translation>Inversor (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>Umbral de insensibilidad</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>Umbral de insensibilidad 
de potencia P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>Potencia y fase</translation>
    </message>
    <message>
        <source>Pmax = Pn</source>
        <translation>Pmax = Pn</translation>
    </message>
    <message>
        <source>Pmax &gt; Pn</source>
        <translation>Pmax &gt; Pn</translation>
    </message>
    <message>
        <source>Power inverter value is missing!</source>
        <translation>¡Falta el valor de potencia del inversor!</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>¡Error de conversión!</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>El valor correcto de potencia del inversor debe estar entre 0.01 y 100 kW.</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>¡Falta el valor del umbral de insensibilidad de potencia!</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>El valor del umbral de insensibilidad de potencia</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>¡está por encima del valor de umbral permitido de 100%!</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>¡es mayor que el valor de potencia del inversor!</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>está por debajo del límite</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>Datos adicionales del reporte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrSettingsCsv</name>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>Dividir archivo</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>Filas por archivo:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>Columnas por archivo:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>Opciones de separador</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>Delimitador de texto:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>para 25 armónicas</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>para 40 armónicas</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>Incluir U L-L</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>Excluir U L-L</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Solo 95% del tiempo para Un</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>95% y 100% del tiempo para Un</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>Mostrar tan(φ)</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>Ocultar tan(φ)</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>Incluir RVC</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>Excluir RVC</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>Mostrar MÍN/MÁX</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>Ocultar MÍN/MÁX</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>Mostrar eventos</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>Ocultar eventos</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>Según la norma registrada (recomendado)</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>Según la norma:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>Marcados (interrupciones)</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>Marcados (elevaciones, huecos, interrupciones)</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>Conexión síncrona</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>Sin conexión síncrona</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Corriente nominal del equipo (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Capacidad del interruptor (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>Vista previa de la norma</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>Parámetros del reporte</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Valor de Isc</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>Excluir datos</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Generar reporte</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>Tipo de red</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>Parámetros NEC220.87</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>Configuración de TDD</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Reporte según la norma</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>Autom. (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>¡No se seleccionó ninguna norma!</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>¡Seleccione alguna de las opciones disponibles en la sección de potencia y fase!</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>¡Este reporte requiere datos registrados según la recomendación %1!</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>“Microinstalaciones de hasta 50 kW”</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegByteSizeFormatter</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegControlSignalsFormater</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Average (and 3s)</source>
        <translation>Promedio (y 3 s)</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegDateTimeFormater</name>
    <message>
        <source>[month/year]</source>
        <translation>[mes/año]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[año-mes]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[mes/día]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[mes-día]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[día hora]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[hora:minuto]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[minuto:segundo]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[segundo.mseg]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[segundo,mseg]</translation>
    </message>
    <message>
        <source>[mSecond.uSecond]</source>
        <translation>[mseg.µseg]</translation>
    </message>
    <message>
        <source>[mSecond,uSecond]</source>
        <translation>[mseg,µseg]</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd/yyyy hh:mm:ss</source>
        <translation>MM/dd/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>MM/dd</source>
        <translation>MM/dd</translation>
    </message>
    <message>
        <source>MM-dd</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>h:mm</source>
        <translation>h:mm</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegMainNamer</name>
    <message>
        <source>1-phase</source>
        <translation>Monofásico</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>Monofásico con N</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>Fase dividida</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>Trifásico 4 hilos</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>Trifásico 4 hilos estrella</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>Trifásico 3 hilos</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>Trifásico 3 hilos delta</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>Trifásico 3 hilos estrella</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 elementos</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>Trifásico 3 hilos delta (Aron)</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>Trifásico 3 hilos Aron</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>Trifásico 3 hilos estrella (Aron)</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ elementos (sin V L2)</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>Trifásico delta abierta</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>Transductores: trifásico 4 hilos</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>Transductores: trifásico 3 hilos</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>Transductores: trifásico (2 TP, 2 elementos)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegTransientsSamplingFrequencyFormater</name>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Transients charts</source>
        <translation>Gráficas de transitorios</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>Gráficas de transitorios (frecuencia de muestreo %1)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegValueTypeNamer</name>
    <message>
        <source>short_minimum</source>
        <translation>mín.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>máx.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>prom.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>inst.</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>QB</source>
        <translation>QB</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>EP+</source>
        <translation>EP+</translation>
    </message>
    <message>
        <source>EQ+</source>
        <translation>EQ+</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>ES</translation>
    </message>
    <message>
        <source>U H</source>
        <translation>U H</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I H</source>
        <translation>I H</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P H</source>
        <translation>P H</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q H</source>
        <translation>Q H</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;H&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;H&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U DC</source>
        <translation>U DC</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I DC</source>
        <translation>I DC</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U0/U1</source>
        <translation>U0/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0/I1</source>
        <translation>I0/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;st&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;st&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;lt&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;lt&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U IH</source>
        <translation>U IH</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I IH</source>
        <translation>I IH</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;IH&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Transitorio</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>EQ%1L+</source>
        <translation>EQ%1L+</translation>
    </message>
    <message>
        <source>EQ%1C-</source>
        <translation>EQ%1C-</translation>
    </message>
    <message>
        <source>EQ%1L-</source>
        <translation>EQ%1L-</translation>
    </message>
    <message>
        <source>EQ%1C+</source>
        <translation>EQ%1C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>Q1</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Sn</source>
        <translation>Sn</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>80% - CBR</source>
        <translation>80% - CBR</translation>
    </message>
    <message>
        <source>MCL</source>
        <translation>MCL</translation>
    </message>
    <message>
        <source>125% - MCL</source>
        <translation>125% - MCL</translation>
    </message>
    <message>
        <source>EP-</source>
        <translation>EP-</translation>
    </message>
    <message>
        <source>EQ-</source>
        <translation>EQ-</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>TimeFlags</source>
        <translation>TimeFlags</translation>
    </message>
    <message>
        <source>CoefVoltage</source>
        <translation>CoefVoltage</translation>
    </message>
    <message>
        <source>CoefCurrent</source>
        <translation>CoefCurrent</translation>
    </message>
    <message>
        <source>Q%1</source>
        <translation>Q%1</translation>
    </message>
    <message>
        <source>U0</source>
        <translation>U0</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U2/U1</source>
        <translation>U2/U1</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I0</source>
        <translation>I0</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I2/I1</source>
        <translation>I2/I1</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FlickerFlags</source>
        <translation>FlickerFlags</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>ev %1</source>
        <translation>ev %1</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>Hueco polifásico</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>Elevación polifásica</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>Interrupción polifásica</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>RVC polifásico</translation>
    </message>
    <message>
        <source>[%1]</source>
        <translation>[%1]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrHorizontalScalePainter</name>
    <message>
        <source>MICRO_SECOND</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>NANO_SECOND</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>MILLI_SECOND</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>MINUTE</source>
        <translation>min</translation>
    </message>
    <message>
        <source>HOUR</source>
        <translation>h</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>día</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>año</translation>
    </message>
    <message>
        <source>[ns]</source>
        <translation>[ns]</translation>
    </message>
    <message>
        <source>[TRANSLATE_micro_s]</source>
        <translation>[µs]</translation>
    </message>
    <message>
        <source>[ms]</source>
        <translation>[ms]</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[min]</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>[d]</source>
        <translation>[d]</translation>
    </message>
    <message>
        <source>[w]</source>
        <translation>[sem]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[orden armónico]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[orden interarmónico]</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveHarmonicsGraph</name>
    <message>
        <source>Limits U</source>
        <translation>Límites U</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegrLiveInterharmonicsGraph</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CewPlotSupport</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>Marca y hora</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Oscilograma</translation>
    </message>
    <message>
        <source> S</source>
        <translation> S</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataSummarize</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>máx.</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>mín.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataTxt</name>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>Polif.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>Extremo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Umax</source>
        <translation>Umax</translation>
    </message>
    <message>
        <source>Uss</source>
        <translation>Uss</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>Corriente I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>Factor de cresta U</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>Factor de cresta I</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Frecuencia f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>Potencia P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Potencia Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>Potencia S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>Potencia D</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Energy P</source>
        <translation>Energía P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>Energía Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>Energía S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>Armónicas U</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>Armónicas I</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Tensión DC</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Corriente DC</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>Desbalance U</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>Desbalance I</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>Flicker Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>Flicker Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>Interarmónicas U</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>Interarmónicas I</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Control signals UR1</source>
        <translation>Señales de control UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>Señales de control UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Transitorio</translation>
    </message>
    <message>
        <source>tan(φ)L+</source>
        <translation>tan(φ)L+</translation>
    </message>
    <message>
        <source>tan(φ)C-</source>
        <translation>tan(φ)C-</translation>
    </message>
    <message>
        <source>tan(φ)L-</source>
        <translation>tan(φ)L-</translation>
    </message>
    <message>
        <source>tan(φ)C+</source>
        <translation>tan(φ)C+</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Potencia Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>Potencia S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Elevaciones</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interrupciones</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>Energía </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>Mediciones (norma)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>Mediciones (norma) %n</numerusform>
            <numerusform>Mediciones (norma) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>Mediciones (usuario)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>Mediciones (usuario) %n</numerusform>
            <numerusform>Mediciones (usuario) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>Eventos %n</numerusform>
            <numerusform>Eventos %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>Formas de onda (norma)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>Formas de onda (norma) %n</numerusform>
            <numerusform>Formas de onda (norma) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>Formas de onda (usuario)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>Formas de onda (usuario) %n</numerusform>
            <numerusform>Formas de onda (usuario) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>Formas de onda (eventos)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>Formas de onda (eventos) %n</numerusform>
            <numerusform>Formas de onda (eventos) %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>L-L</source>
        <translation>L-L</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>LPlusToLMinus</source>
        <translation>LPlusToLMinus</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Factor de cresta</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>P+</source>
        <translation>P+</translation>
    </message>
    <message>
        <source>P-</source>
        <translation>P-</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Q+</source>
        <translation>Q+</translation>
    </message>
    <message>
        <source>Q-</source>
        <translation>Q-</translation>
    </message>
    <message>
        <source>QL+</source>
        <translation>QL+</translation>
    </message>
    <message>
        <source>QC-</source>
        <translation>QC-</translation>
    </message>
    <message>
        <source>QL-</source>
        <translation>QL-</translation>
    </message>
    <message>
        <source>QC+</source>
        <translation>QC+</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>L+</source>
        <translation>L+</translation>
    </message>
    <message>
        <source>C-</source>
        <translation>C-</translation>
    </message>
    <message>
        <source>L-</source>
        <translation>L-</translation>
    </message>
    <message>
        <source>C+</source>
        <translation>C+</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Ángulos de fase de armónicas</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Potencia de armónicas</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Desbalance</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>Componente simétrica</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Señales de control</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>Oscilogramas</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionTimeLine</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Configuración núm. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonics</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlHarmonicsThd</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonics</name>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlInterharmonicsTid</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>TID</source>
        <translation>TID</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlMeasurementTable</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;P-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;P-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;Q-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;Q-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB+&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB+&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;QB-&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;QB-&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;q&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;q&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;L-</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;L-</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;qB&lt;/sub&gt;C+</source>
        <translation>E&lt;sub&gt;qB&lt;/sub&gt;C+</translation>
    </message>
    <message>
        <source>E&lt;sub&gt;S&lt;/sub&gt;</source>
        <translation>E&lt;sub&gt;S&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>CF U</source>
        <translation>CF U</translation>
    </message>
    <message>
        <source>CF I</source>
        <translation>CF I</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;0&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;0&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N-PE</source>
        <translation>N-PE</translation>
    </message>
    <message>
        <source>L1-2</source>
        <translation>L1-2</translation>
    </message>
    <message>
        <source>L2-3</source>
        <translation>L2-3</translation>
    </message>
    <message>
        <source>L3-1</source>
        <translation>L3-1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Desbalance</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorTable</name>
    <message>
        <source>U&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>U&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H1&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U,I_H1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Nombre de pantalla</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Tensión DC</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Corriente DC</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Factor de cresta de tensión</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Factor de cresta de corriente</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Desbalance de tensión</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Desbalance de corriente</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Armónicas de tensión</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Armónicas de corriente</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Potencia activa</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potencia reactiva</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Potencia aparente</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Potencia de distorsión</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>Energía activa consumida</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>Energía activa suministrada</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>Energía reactiva consumida</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>Energía reactiva suministrada</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energía aparente</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Ángulos de fase de armónicas</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Potencia activa de armónicas</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Potencia reactiva de armónicas</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>TID U</source>
        <translation>TID U</translation>
    </message>
    <message>
        <source>TID I</source>
        <translation>TID I</translation>
    </message>
    <message>
        <source>Voltage interharmonics</source>
        <translation>Interarmónicas de tensión</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>Interarmónicas de corriente</translation>
    </message>
    <message>
        <source>UR1</source>
        <translation>UR1</translation>
    </message>
    <message>
        <source>UR2</source>
        <translation>UR2</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>tan(φ) L+</source>
        <translation>tan(φ) L+</translation>
    </message>
    <message>
        <source>tan(φ) C-</source>
        <translation>tan(φ) C-</translation>
    </message>
    <message>
        <source>tan(φ) L-</source>
        <translation>tan(φ) L-</translation>
    </message>
    <message>
        <source>tan(φ) C+</source>
        <translation>tan(φ) C+</translation>
    </message>
    <message>
        <source>Reactive energy L+</source>
        <translation>Energía reactiva L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>Energía reactiva C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>Energía reactiva L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>Energía reactiva C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>Potencia activa positiva</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>¡Atención! Hubo conflicto en las zonas %1 en el periodo %2 a %3, días de la semana: %4</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckAvgMaxPrivate</name>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckPrivate</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>Instantáneo</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorDialog</name>
    <message>
        <source>Select color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Potencia y energía</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>Configuración núm. 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Configuración núm. 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Configuración núm. 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Configuración núm. 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>Pegar (configuración núm. %1)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>No se pudo copiar la configuración de la configuración núm. %1.</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>No se pudo pegar la configuración copiada en la configuración núm. %1.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Potencia y energía</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizador</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Configuración del registro</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorBar</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorView</name>
    <message>
        <source>Time: %1%2
Voltage: %3%4</source>
        <translation>Tiempo: %1%2
Tensión: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Punto anterior</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto siguiente</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Agregar punto</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Eliminar punto</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Tipo de conexión</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgCurveEditorViewSignals</name>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Signal: %1%2
Threshold: %3%4</source>
        <translation>Señal: %1%2
Umbral: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Punto anterior</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Punto siguiente</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>Agrupados</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Separados</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] Todo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Alt+Shift+T</source>
        <translation>Alt+Shift+T</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Valor/duración</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Reporte del usuario</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>semanas: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>días: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>tiempo: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>Asignación de memoria de los puntos de configuración</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponible:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libre:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>Configuración
núm.</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Asignación de memoria</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>(%1 / %2 MB)</source>
        <translation>(%1 / %2 MB)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgSelector5Widget</name>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Analizador:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>N/S:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>Datos de tiempo: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTariffEditWithName</name>
    <message>
        <source>%1 billing zone</source>
        <translation>%1 zona de facturación</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>%1 zonas de facturación</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>Reanudación</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Configuración núm. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>Recibir configuración</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>Enviar todas las
configuraciones</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>Enviar configuración
seleccionada</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizador</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>Zoom máximo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>Vista completa</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>Marcador: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlot</name>
    <message>
        <source>Alt+;</source>
        <translation>Alt+;</translation>
    </message>
    <message>
        <source>Alt+'</source>
        <translation>Alt+'</translation>
    </message>
    <message>
        <source>Alt+.</source>
        <translation>Alt+.</translation>
    </message>
    <message>
        <source>Alt+/</source>
        <translation>Alt+/</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotMarkers</name>
    <message>
        <source>Marker Free</source>
        <translation>Marcador libre</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>Modo de comparación</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>Ocultar 1.ª armónica</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Separate graphs</source>
        <translation>Gráficas separadas</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Tipo de curva</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>CBEMA</source>
        <translation>CBEMA</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Alt+Shift+V</source>
        <translation>Alt+Shift+V</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgpCompositePlotPhasor</name>
    <message>
        <source>Rotate left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Girar a la derecha</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>Datos del evento</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>Datos de la gráfica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>Intervalo de tiempo / duración del evento</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Intervalo de tiempo</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>Diferencia 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>Diferencia 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>Diferencia 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>Valor %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>Juegos de escalas de la gráfica</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifierPrivate</name>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>Establecer escala</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwhTimeLine</name>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerBase</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>Conectar seleccionado</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>Conectar seleccionado </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>Periodo de validez:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 meses</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 meses</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 meses</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>Recordar antes de:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>una semana</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>dos semanas</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>Equipos registrados</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>No se pudo guardar la base de datos de analizadores: el cambio se perderá al cerrar el programa.</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Asignación de memoria</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Sincronización GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Sincronización GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>Configuración principal</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Configuración del registro</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Modo en vivo</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Configuración de colores</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Análisis de datos</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Configuración de reportes</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>Configuración de medios</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>De fábrica</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>AppConfigScreen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>Señales de control</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registro</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>Reporte según la norma</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>Calculadora de costo de energía del reporte</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>Resumen en tabla</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>Número de parámetros:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>Reporte</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>Datos incluidos </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Reporte del usuario</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>Número de muestras:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>Número de mediciones:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Número de eventos:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>Registro en curso</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registro detenido</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (%1 usado)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Memoria disponible para la
configuración núm.</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>Memoria disponible para la
configuración núm. %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>Ajuste automático del ancho de columnas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Valores de armónicas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Valores de armónicas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Desbalance</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwplPhasor</name>
    <message>
        <source>U L1</source>
        <translation>U L1</translation>
    </message>
    <message>
        <source>U L2</source>
        <translation>U L2</translation>
    </message>
    <message>
        <source>U L3</source>
        <translation>U L3</translation>
    </message>
    <message>
        <source>U L1-2</source>
        <translation>U L1-2</translation>
    </message>
    <message>
        <source>U L2-3</source>
        <translation>U L2-3</translation>
    </message>
    <message>
        <source>U L3-1</source>
        <translation>U L3-1</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>Análisis %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Configuración núm.</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>Estas capturas de pantalla no se pudieron guardar en %1:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>Base de datos de analizadores</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Configuración del analizador</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>Hora y
seguridad</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>Fase de
las sondas</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>Comunicación
inalámbrica</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>Comunicación
serial</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>Configuración
adicional</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>Configuración del programa</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>Gráficas temporales</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Fasores</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Configuración núm.</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>Configuración núm. %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>Modo en vivo: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>No se encontró el manual:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>No se pudo abrir el manual:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>Actualización de la configuración de normas</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>Configuración predeterminada de normas actualizada:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>No se puede acceder a la carpeta de firmware</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>Actualización en línea</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>Ya tiene la versión más reciente del programa.</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>Falló la actualización del programa.</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>No se pudo contactar al servidor de actualizaciones. Verifique la conexión a Internet.</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>La configuración avanzada del registro no está guardada.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>Configuración avanzada del registro [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>Configuración avanzada del registro%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>Reporte</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>No se pudo guardar el análisis como %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>Umbral de resincronización de tiempo</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>Factor de resincronización</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerMemory</name>
    <message>
        <source>Allocation</source>
        <translation>Asignación</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerType</name>
    <message>
        <source>S/N: %1</source>
        <translation>N/S: %1</translation>
    </message>
    <message>
        <source>FW: %1</source>
        <translation>FW: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvDataRetrieval</name>
    <message>
        <source>Configuration No.</source>
        <translation>Configuración núm.</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Uso del espacio de memoria</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>Borrar los datos después de leerlos</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Leer datos</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>Nota: 
Algunas funciones de los simuladores se presentan de forma muy simplificada. 
Las casillas de arriba solo se pueden configurar por completo si está conectado a un analizador de calidad de la energía real. 
En el modo de simulador, los puntos de medición se descargarán todos juntos.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>Hora de escritura:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>Forma de onda: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Valor de umbral:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>Valor extremo:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Valor promedio:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>Tipo de evento: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonics</name>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>Coeficientes</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>Ocultar 1.ª armónica</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>Límites de tensión</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>Mantener 1.ª armónica</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current THD</source>
        <translation>THD de corriente</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Amplitudes de armónicas de corriente</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Límites de amplitud de armónicas (respecto a la fundamental)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Límites de amplitud de armónicas</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Máx. [A]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvHarmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage THD</source>
        <translation>THD de tensión</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Amplitudes de armónicas de tensión</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Límites de amplitud de armónicas (respecto a la fundamental)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Límites de amplitud de armónicas</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Máx. [V]</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Empty files detected.</source>
        <translation>Se detectaron archivos vacíos.</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>Se detectaron registros de datos no válidos (%1%2).</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>Presione el botón Aceptar para omitir los datos no válidos y continuar con el análisis de datos.</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%1 registros de agregación de %2 bytes no coinciden con las longitudes que da la configuración del registro (%3): sus valores no se importaron.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>Importando datos del formato de archivo anterior</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsCurrent</name>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Current TID</source>
        <translation>TID de corriente</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>Amplitudes de interarmónicas de corriente</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Límites de amplitud de interarmónicas (respecto a la fundamental)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Límites de amplitud de interarmónicas</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Máx. [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvInterharmonicsVoltage</name>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Voltage TID</source>
        <translation>TID de tensión</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Amplitudes de interarmónicas de tensión</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Límites de amplitud de interarmónicas (respecto a la fundamental)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Límites de amplitud de interarmónicas</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Máx. [V]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurements</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>__TRANSLATE_CELSIUS_DEGREE__</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Parameters configuration</source>
        <translation>Configuración de parámetros</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD respecto a</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Fundamental</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>Visualización de energía</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>Energía total</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>Energía de la sesión</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>Calculadora de costo de energía</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>Auto (%1) A</source>
        <translation>Autom. (%1) A</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Gráfica temporal</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Reporte según la norma</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>Reporte CSV</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Reporte del usuario</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>Reporte de costo de energía</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Resumen rápido</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>Resumen gráfico</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>No hay suficientes datos.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>Los valores de límites no especificados en el reglamento se adoptaron del reglamento para media tensión.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>No se pudo guardar el reporte como %1.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPhasor</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>NOT_AVAILABLE</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>No se puede determinar</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>CURRENT_RMS</source>
        <translation>I&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>VOLTAGE_RMS</source>
        <translation>U&lt;sub&gt;RMS&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>CURRENT_SUM</source>
        <translation>ΣI</translation>
    </message>
    <message>
        <source>CURRENT_PHI</source>
        <translation>&amp;phi;&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>Configuración de sondas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPoint</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Transductores de corriente</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>Transductores de tensión</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source> max = </source>
        <translation> máx. = </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPointAdditional</name>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Tiempo de registro:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Tiempo de pretrigger:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>Registrar la temperatura externa</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Señales de control</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Leer datos</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Leer datos</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardHarmonics</name>
    <message>
        <source>I[%]</source>
        <translation>I[%]</translation>
    </message>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
    <message>
        <source>THD</source>
        <translation>THD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>U[%]</source>
        <translation>U[%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvTimelineSelector</name>
    <message>
        <source>The recording could not be saved as %1.</source>
        <translation>No se pudo guardar el registro como %1.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Calefactor</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>Calefactor activado</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>Configuración de sondas</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>(Autom.)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>(de la configuración)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>Paridad:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Velocidades (baudios):</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Control de flujo:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Bits de parada:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasTimeSecurity</name>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>%1%2:%3</source>
        <translation>%1%2:%3</translation>
    </message>
    <message>
        <source>GPS Signal</source>
        <translation>Señal GPS</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>SIN SEÑAL</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>Fecha y hora en el analizador:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>Zona horaria en el analizador:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>Fecha y hora en la PC:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>Configuración de seguridad</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>Bloqueo del teclado</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>Función antirrobo</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Modo de suspensión</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>Editar bloqueo del teclado</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ingresar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>Los códigos del teclado no coinciden</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>Código del teclado no válido</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>SÍ (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>Módulos inalámbricos</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>Alertas por SMS</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>Comunicación XR-9 activada</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>Comunicación GSM activada</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>Comunicación WiFi activada</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>Tensión, corriente</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Potencia de armónicas</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD y valores de armónicas
respecto a</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Fundamental</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>Unidad de valores de armónicas</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwInterharmonics</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID y valores de interarmónicas
respecto a</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Fundamental</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>Unidad de valores de interarmónicas</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>[V], [A]</source>
        <translation>[V], [A]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Ics</name>
    <message>
        <source>Voltages</source>
        <translation>Tensiones</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Tensiones y corrientes</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Potencias</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Potencias y armónicas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Generando</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formateando</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>Listando registros</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>Cálculo de TDD</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Imd</name>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>XR-9</source>
        <translation>XR-9</translation>
    </message>
    <message>
        <source>serial port</source>
        <translation>puerto serial</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>tarjeta SD</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>no definido</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>GSM</source>
        <translation>GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwiReport</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>No se pudo guardar el reporte como %1.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD calculada desde</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>TDD de corriente</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 armónicas</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 armónicas</translation>
    </message>
    <message>
        <source>Max [%]</source>
        <translation>Máx. [%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvLivemode</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>Escala según el valor nominal</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>Escala según el rango de las sondas</translation>
    </message>
    <message>
        <source>Alt+Shift+N</source>
        <translation>Alt+Shift+N</translation>
    </message>
    <message>
        <source>Alt+Shift+A</source>
        <translation>Alt+Shift+A</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaAbout</name>
    <message>
        <source>Copyright © Vantrel</source>
        <translation>Copyright © Vantrel</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>SITIO WEB</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>CORREO</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@TARVOS@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@STREET@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@CODE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@PHONE@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@COUNTRY@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" color:#ffffff;"&gt;@FAX@&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Vtl15CdaSelectedEvents</name>
    <message>
        <source>Selected events</source>
        <translation>Eventos seleccionados</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>Formatear tarjeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Configuración núm.</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Uso del espacio de memoria</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Tamaño de los datos</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>Formateo de la tarjeta</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>Formateo de la tarjeta en curso. Espere.</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>Colores de la gráfica</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>Colores generales</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>Colores de mediciones</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>Colores de eventos</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Factor de cresta de tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Factor de cresta de corriente</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Potencia activa</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potencia reactiva</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Potencia aparente</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Potencia de distorsión</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Energía activa</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Energía reactiva</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energía aparente</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Armónicas de tensión</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Armónicas de corriente</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Ángulos de fase entre armónicas de tensión y de corriente</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Potencia activa de armónicas</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Potencia reactiva de armónicas</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Componente DC de tensión</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Componente DC de corriente</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Desbalance de tensión y componentes simétricas</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>Desbalance de corriente y componentes simétricas</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Severidad del flicker de corta duración Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Severidad del flicker de larga duración Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Configuración de colores</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>Elevaciones</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interrupciones</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Factor de cresta de tensión</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Desbalance de tensión</translation>
    </message>
    <message>
        <source>Pst</source>
        <translation>Pst</translation>
    </message>
    <message>
        <source>Plt</source>
        <translation>Plt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Factor de cresta de corriente</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Desbalance de corriente</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Potencia activa</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potencia reactiva</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Potencia aparente</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Potencia de distorsión</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Energía activa</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Energía reactiva</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energía aparente</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Armónicas de tensión</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Armónicas de corriente</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Cambios rápidos de tensión</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Factor de cresta de tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Factor de cresta de corriente</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Potencia activa</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potencia reactiva</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Potencia aparente</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Potencia de distorsión</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Energía activa</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Energía reactiva</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Energía aparente</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Armónicas de tensión</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Armónicas de corriente</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Ángulos de fase entre armónicas de tensión y de corriente</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Potencia activa de armónicas</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Potencia reactiva de armónicas</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Componente DC de tensión</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Componente DC de corriente</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Desbalance de tensión y componentes simétricas</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>Desbalance de corriente y componentes simétricas</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Severidad del flicker de corta duración Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Severidad del flicker de larga duración Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>Símbolo de moneda</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Abrev.</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>Tarifas anuales</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>Conflictos de configuración</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>Tarifa multizona</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>Tarifa de una zona</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>Nombre de la tarifa</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>Zonas de facturación</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>Lun-Dom 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>cos(φ)&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U, I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U, I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;U&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;U&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>φ&lt;sub&gt;I&lt;/sub&gt;</source>
        <translation>φ&lt;sub&gt;I&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Potencia activa de armónicas</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Potencia reactiva de armónicas</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>Gráficas temporales</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasor</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Modo en vivo</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>Configuración del modo en vivo</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Factores</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Desbalance</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>Selección de la norma predeterminada</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfPhasor</name>
    <message>
        <source>L1, L2, L3</source>
        <translation>L1, L2, L3</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Fasores</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>Configuración predeterminada del registro</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Ruta del archivo</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>Gráfica temporal</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfWaveforms</name>
    <message>
        <source>Waveforms</source>
        <translation>Formas de onda</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
</context>
<context>
    <name>Vtl15CeoSingleEventFormater</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&gt; 100 years</source>
        <translation>&gt; 100 años</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1a </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1mes </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>Tarifa punta matutina</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>Tarifa punta vespertina</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>Tarifa fuera de punta/nocturna</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mln</source>
        <translation>mill.</translation>
    </message>
    <message>
        <source>bl</source>
        <translation>mil mill.</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Costo %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>Todo %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>Establecer
como predet.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>Restaurar
valores
predet.</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Nombre de la norma</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Registro detenido</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Registro en curso</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formateo</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Sin tarjeta de memoria</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>Falla de la tarjeta de memoria</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Esperando el PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>Vtl15CpsEventUnitChoice</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>% fn</source>
        <translation>% fn</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <source>var</source>
        <translation>var</translation>
    </message>
    <message>
        <source>kvar</source>
        <translation>kvar</translation>
    </message>
    <message>
        <source>Mvar</source>
        <translation>Mvar</translation>
    </message>
    <message>
        <source>VA</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>kVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>MVA</source>
        <translation>MVA</translation>
    </message>
    <message>
        <source>Wh</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>MWh</source>
        <translation>MWh</translation>
    </message>
    <message>
        <source>GWh</source>
        <translation>GWh</translation>
    </message>
    <message>
        <source>TWh</source>
        <translation>TWh</translation>
    </message>
    <message>
        <source>varh</source>
        <translation>varh</translation>
    </message>
    <message>
        <source>kvarh</source>
        <translation>kvarh</translation>
    </message>
    <message>
        <source>Mvarh</source>
        <translation>Mvarh</translation>
    </message>
    <message>
        <source>Gvarh</source>
        <translation>Gvarh</translation>
    </message>
    <message>
        <source>Tvarh</source>
        <translation>Tvarh</translation>
    </message>
    <message>
        <source>VAh</source>
        <translation>VAh</translation>
    </message>
    <message>
        <source>kVAh</source>
        <translation>kVAh</translation>
    </message>
    <message>
        <source>MVAh</source>
        <translation>MVAh</translation>
    </message>
    <message>
        <source>GVAh</source>
        <translation>GVAh</translation>
    </message>
    <message>
        <source>TVAh</source>
        <translation>TVAh</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgAnalysisGeneralTab</name>
    <message>
        <source>Event info</source>
        <translation>Información del evento</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>Establecer como marcador en eventos</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>Seleccione un evento o una forma de onda</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>No hay datos para mostrar</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>Señales de control</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Tiempo de registro:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignalsBox</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>Restablecer gráfica</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Eventos seleccionados</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Eventos seleccionados</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>Uso estimado de memoria</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>Intervalo de tiempo total</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>Mostrar eventos polifásicos</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>Reportes y gráficas</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reportes</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Abrir en ventana nueva</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>Resultados del análisis</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgOneMonthBillingZone</name>
    <message>
        <source>Mon-Sun</source>
        <translation>Lun-Dom</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>Calculadora de tarifas</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>Consumo en la sesión</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>Costo en la sesión</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>Nombre de la tarifa</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>Número de zonas de facturación</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>Punta matutina</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>Punta vespertina</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>#text#</source>
        <translation>#text#</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. 1</source>
        <translation>Configuración núm. 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Configuración núm. 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Configuración núm. 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Configuración núm. 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>Tiempo de registro:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Tiempo de pretrigger:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>Transitorios</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>Registrar eventos (transitorios)</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>Umbral (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>Registrar formas de onda y gráficas de transitorios</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgWireSelector</name>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Phase selection</source>
        <translation>Selección de fase</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>Poner marca</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>Las líneas graficadas tienen distinto número de muestras: no se exportó nada.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>No se pudo escribir el archivo CSV.</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>Información del analizador</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>Coordenadas de
ubicación</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>Estado de carga</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versión de hardware</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Información del registro</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>Estado del analizador</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>Número de 
configuración</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Memoria disponible para la
configuración núm.</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>Tiempo estimado
de registro</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>Eventos detectados</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>DURACIÓN</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Configuración actual</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>Control del registro</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>Portugués / Brasil</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Ventana de inicio</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Modo en vivo</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Configuración del registro</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Configuración del analizador</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Configuración del programa</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>Base de datos de analizadores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>Actualización en línea</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascada</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Analizador</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>No se pudo crear el archivo en esa ubicación.</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>No se pudo leer el archivo comprimido del análisis.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>No se pudo escribir el archivo completo.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>Tipo de analizador</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>Señal de control UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>Señal de control UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>Corriente de fase</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Factor de cresta</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>Desbalance y componentes simétricas </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>Corriente de fase DC</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Registrar formas de onda después de cada periodo de promediado</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Periodo de cálculo de mín./máx.:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Registrar formas de onda y RMS 1/2</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Registrar formas de onda</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>Mostrar datos</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marcador</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Ángulos de fase entre armónicas de tensión y de corriente</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Potencia activa de armónicas</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Potencia reactiva de armónicas</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>Importando datos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>mega</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>giga</translation>
    </message>
    <message>
        <source>Reports and plots</source>
        <translation>Reportes y gráficas</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reportes</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficas</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>Abrir en ventana nueva</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Mostrar datos</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Expandir todo</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Mostrar valores</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Prom.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Inst.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Mostrar armónicas</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>Respecto a h01</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>Respecto a RMS</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>IL para TDD %1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPoint</name>
    <message>
        <source>Voltage transducers</source>
        <translation>Transductores de tensión</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Transductores de corriente</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>Nombre de la configuración</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>Histéresis de detección de eventos</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Sistema de red</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>Valores nominales de la red</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>Tensión Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>Frecuencia fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>Disparo y promediado</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Periodo de promediado:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>Disparo:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>Registro programado</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>Mediciones adicionales</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>Corriente del conductor N</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Calculada</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>Tensión N-PE</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Tipo de sondas</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>máx. = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Límite de corriente</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max tan(φ) L+</source>
        <translation>Máx. tan(φ) L+</translation>
    </message>
    <message>
        <source>Min tan(φ) L+</source>
        <translation>Mín. tan(φ) L+</translation>
    </message>
    <message>
        <source>Max tan(φ) C- </source>
        <translation>Máx. tan(φ) C- </translation>
    </message>
    <message>
        <source>Min tan(φ) C- </source>
        <translation>Mín. tan(φ) C- </translation>
    </message>
    <message>
        <source>Max tan(φ) L-  </source>
        <translation>Máx. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Min tan(φ) L-  </source>
        <translation>Mín. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Max tan(φ) C+</source>
        <translation>Máx. tan(φ) C+</translation>
    </message>
    <message>
        <source>Min tan(φ) C+</source>
        <translation>Mín. tan(φ) C+</translation>
    </message>
    <message>
        <source>tan(φ) (4-quadrant)</source>
        <translation>tan(φ) (4 cuadrantes)</translation>
    </message>
    <message>
        <source>Max tan(φ)</source>
        <translation>Máx. tan(φ)</translation>
    </message>
    <message>
        <source>Min tan(φ)</source>
        <translation>Mín. tan(φ)</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerEnergy</name>
    <message>
        <source>Active energy Ep</source>
        <translation>Energía activa Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>Energía reactiva Eq (4 cuadrantes)</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>Energía aparente Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>(qI)   Max EQL+</source>
        <translation>(qI)   Máx. EQL+</translation>
    </message>
    <message>
        <source>(qII)  Max EQC-</source>
        <translation>(qII)  Máx. EQC-</translation>
    </message>
    <message>
        <source>(qIII) Max EQL-</source>
        <translation>(qIII) Máx. EQL-</translation>
    </message>
    <message>
        <source>(qIV) Max EQC+</source>
        <translation>(qIV) Máx. EQC+</translation>
    </message>
    <message>
        <source>Reactive energy Eq</source>
        <translation>Energía reactiva Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>Método de cálculo de la potencia reactiva</translation>
    </message>
    <message>
        <source>IEEE 1459</source>
        <translation>IEEE 1459</translation>
    </message>
    <message>
        <source>Budeanu</source>
        <translation>Budeanu</translation>
    </message>
    <message>
        <source>Active power P</source>
        <translation>Potencia activa P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potencia reactiva</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>Potencia aparente S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Potencia de distorsión</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>Potencia reactiva Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>Potencia de distorsión D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>Potencia reactiva Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>Potencia de distorsión S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>Configuración []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>Señales de control</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% de mediciones</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Señal</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>[kHz]</source>
        <translation>[kHz]</translation>
    </message>
    <message>
        <source>[% Un]</source>
        <translation>[% Un]</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0.1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>tan(φ) coefficient</source>
        <translation>Coeficiente tan(φ)</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>Coeficiente tan(φ) menor que</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*Nota: un umbral establecido en 0.00 significa que no se evalúa.</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>tan(φ) de 15 minutos (4 cuadrantes)</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>tan(φ)L+ de 15 minutos (1.er cuadrante) menor que</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>tan(φ)C- de 15 minutos (2.º cuadrante) mayor que</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>tan(φ)L- de 15 minutos (3.er cuadrante) menor que</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>tan(φ)C+ de 15 minutos (4.º cuadrante) mayor que</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>Coeficientes de 15 minutos</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>Registro de potencias de 15 minutos</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>Registro de tan(φ) de 15 minutos</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>PF de 10 minutos ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% de mediciones</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% de las mediciones</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% de mediciones (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% de las mediciones (T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Nombre de la norma</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Periodo de promediado</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Básico:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Adicional:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>Frecuencia de red</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>+ [% fn]</source>
        <translation>+ [% fn]</translation>
    </message>
    <message>
        <source>+&amp;Delta;f [Hz]</source>
        <translation>+&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>- [% fn]</source>
        <translation>- [% fn]</translation>
    </message>
    <message>
        <source>-&amp;Delta;f [Hz]</source>
        <translation>-&amp;Delta;f [Hz]</translation>
    </message>
    <message>
        <source>Mains frequency (no synchronous connection)</source>
        <translation>Frecuencia de red (sin conexión síncrona)</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>Variaciones lentas de tensión</translation>
    </message>
    <message>
        <source>+ [% Un]</source>
        <translation>+ [% Un]</translation>
    </message>
    <message>
        <source>+&amp;delta;U [%]</source>
        <translation>+&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>- [% Un]</source>
        <translation>- [% Un]</translation>
    </message>
    <message>
        <source>-&amp;delta;U [%]</source>
        <translation>-&amp;delta;U [%]</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;1%&lt;/sub&gt;</source>
        <translation>Tolerancia U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>Tolerancia U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Severidad del flicker de corta duración Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Severidad del flicker de larga duración Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>Desbalance de tensión U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>Desbalance de tensión U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Desbalance de tensión</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;2U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</source>
        <translation>+K&lt;sub&gt;0U&lt;/sub&gt; [%]</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Flicker severity</source>
        <translation>Severidad del flicker</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt;</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>Bajo extremo</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>Alto extremo</translation>
    </message>
    <message>
        <source>≤ f</source>
        <translation>≤ f</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBaseNew</name>
    <message>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>Activar el registro según:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Periodo de promediado</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Básico:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Adicional:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>Elevaciones</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interrupciones</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>Umbral de interrupción corta/larga</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>Umbral de interrupción transitoria</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>Umbral de interrupción corta</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>Umbral de interrupción larga</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>Umbral de interrupción muy larga</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>Umbral de interrupción catastrófica</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>Cambios rápidos de tensión (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histéresis</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% de mediciones</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% de las mediciones</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>% de mediciones (3 s)</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>% de mediciones (10 min)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Límites de amplitud de armónicas</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>Factor de armónicas</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% de mediciones (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% de las mediciones (T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Amplitudes de armónicas de tensión</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>Umbral [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Amplitudes de armónicas de corriente</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</source>
        <translation>I&lt;sub&gt;SC&lt;/sub&gt;/I&lt;sub&gt;L&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>≥</source>
        <translation>≥</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Mostrar armónicas</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>Límites de armónicas impares</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Límites de armónicas pares [%]: armónicas impares por encima de *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>Límites de armónicas impares y pares</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
    <message>
        <source>33</source>
        <translation>33</translation>
    </message>
    <message>
        <source>34</source>
        <translation>34</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>36</source>
        <translation>36</translation>
    </message>
    <message>
        <source>37</source>
        <translation>37</translation>
    </message>
    <message>
        <source>38</source>
        <translation>38</translation>
    </message>
    <message>
        <source>39</source>
        <translation>39</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardInterharmonics</name>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Amplitudes de interarmónicas de tensión</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% de las mediciones</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Límites de amplitud de interarmónicas</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Interarmónicas</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>Resumen rápido</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Análisis de datos</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>La carpeta temporal no tiene capacidad para el registro.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Factor de cresta</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>Desbalance y componentes simétricas</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Severidad del flicker de corta duración Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Severidad del flicker de larga duración Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>Tensión entre fases</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>Registrar según el promediado global (valor promedio)</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Registrar formas de onda después de cada periodo de promediado</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Periodo de cálculo de mín./máx.:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>Registrar cambios rápidos de tensión (RVC)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Histéresis</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Registrar formas de onda y RMS 1/2</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Registrar eventos</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>Canal de tensión</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Elevaciones</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Huecos</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interrupciones</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>Tensión N-PE por encima del límite</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>Variaciones de forma de onda</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>Tiempo de retención</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>Saltos de fase</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Log L+/L- voltage</source>
        <translation>Registrar tensión L+/L-</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>Función no admitida por el analizador elegido</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Registrar formas de onda</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>Tensión de fase</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>Tensión de fase DC</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>Tensión entre fases DC</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvasAdditional</name>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chino simplificado</translation>
    </message>
</context>
<context>
    <name>Vtl::ChangelogGetter</name>
    <message>
        <source>OQT-R18_EN.html</source>
        <translation>OQT-R18_EN.html</translation>
    </message>
    <message>
        <source>OQT-R26_R26K_R26Kx_EN.html</source>
        <translation>OQT-R26_R26K_R26Kx_EN.html</translation>
    </message>
    <message>
        <source>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</source>
        <translation>OQT-R35_R35B_R35M_R43_R64_R69_EN.html</translation>
    </message>
    <message>
        <source>OQT-R57_EN.html</source>
        <translation>OQT-R57_EN.html</translation>
    </message>
    <message>
        <source>HQZ-R57_EN.html</source>
        <translation>HQZ-R57_EN.html</translation>
    </message>
    <message>
        <source>CHANGELOG_EN/</source>
        <translation>CHANGELOG_EN/</translation>
    </message>
</context>
<context>
    <name>Vtl::ClampsTypeSettingsController</name>
    <message>
        <source> max = </source>
        <translation> máx. = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (se requiere hardware mín. HWg)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Asistente de configuración del registro</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>Inicie el asistente de configuración del registro para configurar fácilmente el analizador. Envíe la configuración a un analizador e inicie un registro de calidad de la energía.</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>Configuración avanzada del registro</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>Abra la ventana de configuración del registro para la configuración avanzada. Envíe la configuración al analizador e inicie un registro de calidad de la energía.</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Abrir archivo de configuración</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>Abra un archivo de configuración guardado. Envíe la configuración a un analizador e inicie un registro de calidad de la energía.</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Configuración del registro</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>Usar solo la configuración avanzada del registro</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>El asistente de configuración del registro no está disponible en esta versión del programa. Use la configuración avanzada del registro.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>Se publicó una nueva versión de la aplicación.</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>¿Desea instalarla ahora?</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>No volver a preguntar para esta versión</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>Falló la actualización de la aplicación</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>Falló la actualización a la nueva versión de la aplicación.</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>Si el problema persiste, descargue el instalador desde nuestro sitio web.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>Se está descargando la nueva versión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>Descargando firmware</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>Configuración y registro</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>Configure un analizador e inicie un registro de calidad de la energía.</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Modo en vivo</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>Vea formas de onda, fasores y valores de medición en tiempo real.</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>Obtener datos registrados</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>Obtenga datos de un analizador. Vea los resultados en gráficas y tablas. Analice y cree reportes.</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>Abrir archivo de datos</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>Abra un archivo de datos guardado. Vea los resultados en gráficas y tablas. Analice y cree reportes.</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Ventana de inicio</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>Seleccione una acción:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Mostrar esta ventana al iniciar</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>Nombre de la red (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>SSID deseado de la red WiFi que transmite el analizador</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Contraseña deseada de la red WiFi que transmite el analizador</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Confirmación de la contraseña deseada de la red WiFi que transmite el analizador</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>Restaura la configuración predeterminada</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>Configuración WiFi:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Punto de acceso</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>Descartar la configuración modificada</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>Guardar la configuración en la base de datos de analizadores</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>Guardar la configuración en la base de datos de analizadores y enviarla al analizador</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>Función no admitida en la versión actual del firmware. Actualice el firmware del analizador</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Asistente de configuración del registro</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>Seleccione el disparo del registro</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>Intervalo de medición</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>Seleccione el intervalo de medición</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;¡Recuerde!&lt;/b&gt; Un intervalo de medición más corto produce un mayor volumen de datos registrados. Si planea un registro de larga duración, considere establecer un intervalo de medición más largo.</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Tipo de sondas</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>Seleccione el tipo de sondas</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>Tensión nominal Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>Seleccione el valor de la tensión nominal Un</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>Frecuencia nominal fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>Seleccione el valor de la frecuencia nominal fn</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Sistema de red</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>Seleccione el sistema de red</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>Programa de registro</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>Configure el programa de registro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>Analizador</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>Seleccione el modelo de analizador</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>Seleccione el analizador:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>Resumen del asistente</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>¿Qué desea hacer con su configuración?</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>Enviar configuración</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>Enviar la configuración al analizador.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>Guardar la configuración del analizador en un archivo.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>Ir a la configuración avanzada del registro.</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>Escenarios</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>Seleccione una de las configuraciones predefinidas</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>Seleccione el escenario:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>Seleccione la norma:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>Periodo de promediado adicional:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Escenario %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>Norma %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>Todos los parámetros</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>Registro de datos (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>Estudio de potencia / auditoría energética</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>Armónicas según clase A</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>Calidad de la energía según clase A</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>Armónicas según clase S</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>Calidad de la energía según clase S</translation>
    </message>
</context>
<context>
    <name>ZulCegValueTypeNamer</name>
    <message>
        <source>Uh%1</source>
        <translation>Uh%1</translation>
    </message>
    <message>
        <source>Ih%1</source>
        <translation>Ih%1</translation>
    </message>
    <message>
        <source>Ph%1</source>
        <translation>Ph%1</translation>
    </message>
    <message>
        <source>Qh%1</source>
        <translation>Qh%1</translation>
    </message>
    <message>
        <source>THDU</source>
        <translation>THDU</translation>
    </message>
    <message>
        <source>THDI</source>
        <translation>THDI</translation>
    </message>
</context>
</TS>