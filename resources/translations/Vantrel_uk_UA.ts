<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="uk_UA">
<context>
    <name>ActionChoiceDialog</name>
    <message>
        <source>Select an action:</source>
        <translation>Виберіть дію:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Показувати це вікно під час запуску</translation>
    </message>
</context>
<context>
    <name>AnalysisPlotLineThickness</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Товщина лінії</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 пункт</translation>
    </message>
    <message>
        <source>2 points</source>
        <translation>2 пункти</translation>
    </message>
    <message>
        <source>3 points</source>
        <translation>3 пункти</translation>
    </message>
</context>
<context>
    <name>DataMode</name>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
</context>
<context>
    <name>FirmwareChangelogViewer</name>
    <message>
        <source>Changelog</source>
        <translation>Журнал змін</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>%1w </source>
        <translation>%1тиж </translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1д </translation>
    </message>
    <message>
        <source>%1h </source>
        <translation>%1год </translation>
    </message>
    <message>
        <source>%1min </source>
        <translation>%1хв </translation>
    </message>
    <message>
        <source>%1s </source>
        <translation>%1с </translation>
    </message>
    <message>
        <source>%1ms </source>
        <translation>%1мс </translation>
    </message>
    <message>
        <source>%1TRANSLATE_micro_s </source>
        <translation>%1мкс </translation>
    </message>
    <message>
        <source>%1ns </source>
        <translation>%1нс </translation>
    </message>
    <message>
        <source>w </source>
        <translation>тиж </translation>
    </message>
    <message>
        <source>d </source>
        <translation>д </translation>
    </message>
    <message>
        <source>h </source>
        <translation>год </translation>
    </message>
    <message>
        <source>short_minute</source>
        <translation>хв </translation>
    </message>
    <message>
        <source>%1ns</source>
        <translation>%1нс</translation>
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
        <translation>dV/dt (%1/%2 за %3)</translation>
    </message>
    <message>
        <source>Estimated recording time:</source>
        <translation>Орієнтовний час реєстрації:</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Швидкі зміни напруги</translation>
    </message>
    <message>
        <source>Waveshape variations U</source>
        <translation>Зміни форми напруги U</translation>
    </message>
    <message>
        <source>Phase jumps U</source>
        <translation>Стрибки фази U</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ПОЧАТОК</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>КІНЕЦЬ</translation>
    </message>
    <message>
        <source>Mains signalling (%1%2)</source>
        <translation>Сигнали в мережі (%1%2)</translation>
    </message>
    <message>
        <source>Waveform (%1)</source>
        <translation>Осцилограма (%1)</translation>
    </message>
    <message>
        <source>Transient (%1)</source>
        <translation>Перехідний процес (%1)</translation>
    </message>
    <message>
        <source>RMS (%1)</source>
        <translation>RMS (%1)</translation>
    </message>
    <message>
        <source>Value/duration</source>
        <translation>Значення/тривалість</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Часовий графік</translation>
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
        <translation>РАЗОМ</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Первинна</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Вторинна</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Коефіцієнт</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Напруги і струми</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Потужності</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Потужності і гармоніки</translation>
    </message>
    <message>
        <source>Mains frequency (synchronous connection)</source>
        <translation>Частота мережі (синхронне підключення)</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>I &lt; min</source>
        <translation>I &lt; мін</translation>
    </message>
    <message>
        <source>I &gt; max</source>
        <translation>I &gt; макс</translation>
    </message>
    <message>
        <source>I &amp;lt; min</source>
        <translation>I &amp;lt; мін</translation>
    </message>
    <message>
        <source>I &amp;gt; max</source>
        <translation>I &amp;gt; макс</translation>
    </message>
    <message>
        <source>U CF &lt; min</source>
        <translation>U CF &lt; мін</translation>
    </message>
    <message>
        <source>U CF &gt; max</source>
        <translation>U CF &gt; макс</translation>
    </message>
    <message>
        <source>U CF &amp;lt; min</source>
        <translation>U CF &amp;lt; мін</translation>
    </message>
    <message>
        <source>U CF &amp;gt; max</source>
        <translation>U CF &amp;gt; макс</translation>
    </message>
    <message>
        <source>I CF &lt; min</source>
        <translation>I CF &lt; мін</translation>
    </message>
    <message>
        <source>I CF &gt; max</source>
        <translation>I CF &gt; макс</translation>
    </message>
    <message>
        <source>I CF &amp;lt; min</source>
        <translation>I CF &amp;lt; мін</translation>
    </message>
    <message>
        <source>I CF &amp;gt; max</source>
        <translation>I CF &amp;gt; макс</translation>
    </message>
    <message>
        <source>f &lt; min</source>
        <translation>f &lt; мін</translation>
    </message>
    <message>
        <source>f &gt; max</source>
        <translation>f &gt; макс</translation>
    </message>
    <message>
        <source>f &amp;lt; min</source>
        <translation>f &amp;lt; мін</translation>
    </message>
    <message>
        <source>f &amp;gt; max</source>
        <translation>f &amp;gt; макс</translation>
    </message>
    <message>
        <source>P &lt; min</source>
        <translation>P &lt; мін</translation>
    </message>
    <message>
        <source>P &gt; max</source>
        <translation>P &gt; макс</translation>
    </message>
    <message>
        <source>P &amp;lt; min</source>
        <translation>P &amp;lt; мін</translation>
    </message>
    <message>
        <source>P &amp;gt; max</source>
        <translation>P &amp;gt; макс</translation>
    </message>
    <message>
        <source>QB &lt; min</source>
        <translation>QB &lt; мін</translation>
    </message>
    <message>
        <source>QB &gt; max</source>
        <translation>QB &gt; макс</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;lt; мін</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;B&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>S &lt; min</source>
        <translation>S &lt; мін</translation>
    </message>
    <message>
        <source>S &gt; max</source>
        <translation>S &gt; макс</translation>
    </message>
    <message>
        <source>S &amp;lt; min</source>
        <translation>S &amp;lt; мін</translation>
    </message>
    <message>
        <source>S &amp;gt; max</source>
        <translation>S &amp;gt; макс</translation>
    </message>
    <message>
        <source>D &lt; min</source>
        <translation>D &lt; мін</translation>
    </message>
    <message>
        <source>D &gt; max</source>
        <translation>D &gt; макс</translation>
    </message>
    <message>
        <source>D &amp;lt; min</source>
        <translation>D &amp;lt; мін</translation>
    </message>
    <message>
        <source>D &amp;gt; max</source>
        <translation>D &amp;gt; макс</translation>
    </message>
    <message>
        <source>PF &lt; min</source>
        <translation>PF &lt; мін</translation>
    </message>
    <message>
        <source>PF &gt; max</source>
        <translation>PF &gt; макс</translation>
    </message>
    <message>
        <source>PF &amp;lt; min</source>
        <translation>PF &amp;lt; мін</translation>
    </message>
    <message>
        <source>PF &amp;gt; max</source>
        <translation>PF &amp;gt; макс</translation>
    </message>
    <message>
        <source>U DC &lt; min</source>
        <translation>U DC &lt; мін</translation>
    </message>
    <message>
        <source>U DC &gt; max</source>
        <translation>U DC &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; мін</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I DC &lt; min</source>
        <translation>I DC &lt; мін</translation>
    </message>
    <message>
        <source>I DC &gt; max</source>
        <translation>I DC &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; min</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;lt; мін</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;DC&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>Q1 &lt; min</source>
        <translation>Q1 &lt; мін</translation>
    </message>
    <message>
        <source>Q1 &gt; max</source>
        <translation>Q1 &gt; макс</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; min</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;lt; мін</translation>
    </message>
    <message>
        <source>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>Q&lt;sub&gt;1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>Sn &lt; min</source>
        <translation>Sn &lt; мін</translation>
    </message>
    <message>
        <source>Sn &gt; max</source>
        <translation>Sn &gt; макс</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; min</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;lt; мін</translation>
    </message>
    <message>
        <source>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; max</source>
        <translation>S&lt;sub&gt;N&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source> &lt; min</source>
        <translation> &lt; мін</translation>
    </message>
    <message>
        <source> &gt; max</source>
        <translation> &gt; макс</translation>
    </message>
    <message>
        <source> &amp;lt; min</source>
        <translation> &amp;lt; мін</translation>
    </message>
    <message>
        <source> &amp;gt; max</source>
        <translation> &amp;gt; макс</translation>
    </message>
    <message>
        <source>L+ &lt; min</source>
        <translation>L+ &lt; мін</translation>
    </message>
    <message>
        <source>L+ &gt; max</source>
        <translation>L+ &gt; макс</translation>
    </message>
    <message>
        <source>L+ &amp;lt; min</source>
        <translation>L+ &amp;lt; мін</translation>
    </message>
    <message>
        <source>L+ &amp;gt; max</source>
        <translation>L+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>C- &lt; min</source>
        <translation>C- &lt; мін</translation>
    </message>
    <message>
        <source>C- &gt; max</source>
        <translation>C- &gt; макс</translation>
    </message>
    <message>
        <source>C- &amp;lt; min</source>
        <translation>C- &amp;lt; мін</translation>
    </message>
    <message>
        <source>C- &amp;gt; max</source>
        <translation>C- &amp;gt; макс</translation>
    </message>
    <message>
        <source>L- &lt; min</source>
        <translation>L- &lt; мін</translation>
    </message>
    <message>
        <source>L- &gt; max</source>
        <translation>L- &gt; макс</translation>
    </message>
    <message>
        <source>L- &amp;lt; min</source>
        <translation>L- &amp;lt; мін</translation>
    </message>
    <message>
        <source>L- &amp;gt; max</source>
        <translation>L- &amp;gt; макс</translation>
    </message>
    <message>
        <source>C+ &lt; min</source>
        <translation>C+ &lt; мін</translation>
    </message>
    <message>
        <source>C+ &gt; max</source>
        <translation>C+ &gt; макс</translation>
    </message>
    <message>
        <source>C+ &amp;lt; min</source>
        <translation>C+ &amp;lt; мін</translation>
    </message>
    <message>
        <source>C+ &amp;gt; max</source>
        <translation>C+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>U THD &gt; max</source>
        <translation>U THD &gt; макс</translation>
    </message>
    <message>
        <source>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>U THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I THD &gt; max</source>
        <translation>I THD &gt; макс</translation>
    </message>
    <message>
        <source>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; max</source>
        <translation>I THD&lt;sub&gt;F&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>K factor &gt; max</source>
        <translation>K-фактор &gt; макс</translation>
    </message>
    <message>
        <source>K factor &amp;gt; max</source>
        <translation>K-фактор &amp;gt; макс</translation>
    </message>
    <message>
        <source>U2/U1 &gt; max</source>
        <translation>U2/U1 &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;2&lt;/sub&gt;/U&lt;sub&gt;1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I2/I1 &gt; max</source>
        <translation>I2/I1 &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;2&lt;/sub&gt;/I&lt;sub&gt;1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>PST &gt; max</source>
        <translation>PST &gt; макс</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;ST&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>PLT &gt; max</source>
        <translation>PLT &gt; макс</translation>
    </message>
    <message>
        <source>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; max</source>
        <translation>P&lt;sub&gt;LT&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>U TID &gt; max</source>
        <translation>U TID &gt; макс</translation>
    </message>
    <message>
        <source>U TID &amp;gt; max</source>
        <translation>U TID &amp;gt; макс</translation>
    </message>
    <message>
        <source>I TID &gt; max</source>
        <translation>I TID &gt; макс</translation>
    </message>
    <message>
        <source>I TID &amp;gt; max</source>
        <translation>I TID &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L+ &gt; max</source>
        <translation>EQ%1L+ &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L+ &amp;gt; max</source>
        <translation>EQ%1L+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C- &gt; max</source>
        <translation>EQ%1C- &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C- &amp;gt; max</source>
        <translation>EQ%1C- &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L- &gt; max</source>
        <translation>EQ%1L- &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1L- &amp;gt; max</source>
        <translation>EQ%1L- &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C+ &gt; max</source>
        <translation>EQ%1C+ &gt; макс</translation>
    </message>
    <message>
        <source>EQ%1C+ &amp;gt; max</source>
        <translation>EQ%1C+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EP+ &gt; max</source>
        <translation>EP+ &gt; макс</translation>
    </message>
    <message>
        <source>EP- &gt; max</source>
        <translation>EP- &gt; макс</translation>
    </message>
    <message>
        <source>EP+ &amp;gt; max</source>
        <translation>EP+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EP- &amp;gt; max</source>
        <translation>EP- &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ+ &gt; max</source>
        <translation>EQ+ &gt; макс</translation>
    </message>
    <message>
        <source>EQ- &gt; max</source>
        <translation>EQ- &gt; макс</translation>
    </message>
    <message>
        <source>EQ+ &amp;gt; max</source>
        <translation>EQ+ &amp;gt; макс</translation>
    </message>
    <message>
        <source>EQ- &amp;gt; max</source>
        <translation>EQ- &amp;gt; макс</translation>
    </message>
    <message>
        <source>ES &gt; max</source>
        <translation>ES &gt; макс</translation>
    </message>
    <message>
        <source>ES &amp;gt; max</source>
        <translation>ES &amp;gt; макс</translation>
    </message>
    <message>
        <source>U H %1 &gt; max</source>
        <translation>U H %1 &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I H %1 &gt; max</source>
        <translation>I H %1 &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;H%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>U IH %1 &gt; max</source>
        <translation>U IH %1 &gt; макс</translation>
    </message>
    <message>
        <source>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>U&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>I IH %1 &gt; max</source>
        <translation>I IH %1 &gt; макс</translation>
    </message>
    <message>
        <source>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; max</source>
        <translation>I&lt;sub&gt;IH%1&lt;/sub&gt; &amp;gt; макс</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Waveshape variation U</source>
        <translation>Зміна форми напруги U</translation>
    </message>
    <message>
        <source>Phase jump U</source>
        <translation>Стрибок фази U</translation>
    </message>
    <message>
        <source>V dip</source>
        <translation>Провал U</translation>
    </message>
    <message>
        <source>V swell</source>
        <translation>Перенапруга U</translation>
    </message>
    <message>
        <source>V interruption</source>
        <translation>Переривання U</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>U &amp;gt; max</source>
        <translation>U &amp;gt; макс</translation>
    </message>
    <message>
        <source>U &gt; max</source>
        <translation>U &gt; макс</translation>
    </message>
    <message>
        <source>unknown(%1)</source>
        <translation>невідомо(%1)</translation>
    </message>
    <message>
        <source>Immediate - start recording immediately after pressing START/STOP button.</source>
        <translation>Негайно – реєстрація починається одразу після натискання кнопки START/STOP.</translation>
    </message>
    <message>
        <source>According to schedule - after pressing START/STOP button analyzer
will be waiting for specified time to start recording.</source>
        <translation>За розкладом – після натискання кнопки START/STOP аналізатор
очікує заданого часу для початку реєстрації.</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Негайно</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>За розкладом</translation>
    </message>
    <message>
        <source>Inrush</source>
        <translation>Пусковий струм</translation>
    </message>
    <message>
        <source>s</source>
        <comment>duration</comment>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsHtml</name>
    <message>
        <source>Energy cost report</source>
        <translation>Звіт про вартість енергії</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Номер звіту:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Оцінених інтервалів:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Інтервалів без даних:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Однозонний тариф (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Багатозонний тариф (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Річний тариф (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Енергія [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Вартість</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Cost plot</source>
        <translation>Графік вартості</translation>
    </message>
    <message>
        <source>Orange: peak hours; blue: off-peak hours.</source>
        <translation>Помаранчевий: пікові години; синій: позапікові години.</translation>
    </message>
</context>
<context>
    <name>ReportsTariffsText</name>
    <message>
        <source>Energy cost report</source>
        <translation>Звіт про вартість енергії</translation>
    </message>
    <message>
        <source>Report number:</source>
        <translation>Номер звіту:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>Intervals priced:</source>
        <translation>Оцінених інтервалів:</translation>
    </message>
    <message>
        <source>Intervals without data:</source>
        <translation>Інтервалів без даних:</translation>
    </message>
    <message>
        <source>Single-zone tariff (C11)</source>
        <translation>Однозонний тариф (C11)</translation>
    </message>
    <message>
        <source>Multi-zone tariff (C12a)</source>
        <translation>Багатозонний тариф (C12a)</translation>
    </message>
    <message>
        <source>Annual tariff (C22a)</source>
        <translation>Річний тариф (C22a)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Energy [kWh]</source>
        <translation>Енергія [kWh]</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Вартість</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
</context>
<context>
    <name>ReportsUserGenerator</name>
    <message>
        <source>Fast stream data</source>
        <translation>Дані швидкого потоку</translation>
    </message>
    <message>
        <source>A/D overflow</source>
        <translation>Переповнення АЦП</translation>
    </message>
    <message>
        <source>time resynchronization</source>
        <translation>повторна синхронізація часу</translation>
    </message>
    <message>
        <source>GPS no synchronization</source>
        <translation>GPS: немає синхронізації</translation>
    </message>
    <message>
        <source>PLL no synchronization</source>
        <translation>PLL: немає синхронізації</translation>
    </message>
    <message>
        <source>event</source>
        <translation>подія</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Аналізатор:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Мікропрограма:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серійний номер:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Від:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Recording start</source>
        <translation>Початок реєстрації</translation>
    </message>
    <message>
        <source>Recording stop</source>
        <translation>Кінець реєстрації</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Кількість подій:</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Позначки</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>Vtl15::NormTracker</name>
    <message>
        <source>Recording default settings</source>
        <translation>Типові налаштування реєстрації</translation>
    </message>
    <message>
        <source>Standard default settings</source>
        <translation>Типові налаштування стандарту</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Інтергармоніки</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додаткові</translation>
    </message>
    <message>
        <source>MODIFIED</source>
        <translation>змінено</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Налаштування реєстрації</translation>
    </message>
    <message>
        <source>Default standard</source>
        <translation>Типовий стандарт</translation>
    </message>
</context>
<context>
    <name>Vtl15::ScanRefusal</name>
    <message>
        <source>%1 is not an analyzer's card: its identification file (%4 bytes) is not one an analyzer writes.</source>
        <translation>%1 не є картою аналізатора: її ідентифікаційний файл (%4 байт) не такий, який записує аналізатор.</translation>
    </message>
    <message>
        <source>%1: the %2 with serial number %3 is not offered: %3 is not a serial number of this model (%4).</source>
        <translation>%1: %2 із серійним номером %3 не пропонується: %3 не є серійним номером цієї моделі (%4).</translation>
    </message>
    <message>
        <source>%1: the card of the %2 with serial number %3 is not offered: its file %4 is missing.</source>
        <translation>%1: карта %2 із серійним номером %3 не пропонується: відсутній її файл %4.</translation>
    </message>
</context>
<context>
    <name>Vtl15::StandardSettingsUpdateDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>або</translation>
    </message>
    <message>
        <source>, </source>
        <comment>NormFileError</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment>NormFileError</comment>
        <translation> і </translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Settings are not saved! Please confirm settings overwrite.</source>
        <translation>Налаштування не збережено! Підтвердьте перезапис налаштувань.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Settings read completed successfully.</source>
        <translation>Налаштування успішно зчитано.</translation>
    </message>
    <message>
        <source>Please confirm settings write to analyzer.</source>
        <translation>Підтвердьте запис налаштувань в аналізатор.</translation>
    </message>
    <message>
        <source>Writing new settings will erase all data recorded on the memory card.</source>
        <translation>Запис нових налаштувань видалить усі дані, записані на карту пам'яті.</translation>
    </message>
    <message>
        <source>Please confirm selected settings write to analyzer.</source>
        <translation>Підтвердьте запис вибраних налаштувань в аналізатор.</translation>
    </message>
    <message>
        <source>Writing new selected settings will erase data from selected configuration recorded on the memory card.</source>
        <translation>Запис нових вибраних налаштувань видалить записані на карту пам'яті дані вибраної конфігурації.</translation>
    </message>
    <message>
        <source>Settings write completed successfully.</source>
        <translation>Налаштування успішно записано.</translation>
    </message>
    <message>
        <source>Settings write failure!</source>
        <translation>Помилка запису налаштувань!</translation>
    </message>
    <message>
        <source>Can't send settings. The analyzer is logging data now.</source>
        <translation>Неможливо надіслати налаштування. Аналізатор зараз реєструє дані.</translation>
    </message>
    <message>
        <source>Can't send settings. Invalid analyzer connected.</source>
        <translation>Неможливо надіслати налаштування. Підключено невідповідний аналізатор.</translation>
    </message>
    <message>
        <source>Invalid scheduler time.</source>
        <translation>Недійсний час планувальника.</translation>
    </message>
    <message>
        <source>Settings according to standard will change measurement point configuration.&lt;br&gt;</source>
        <translation>Налаштування відповідно до стандарту змінять конфігурацію точки вимірювання.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Are you sure you want to continue?</source>
        <translation>Ви дійсно бажаєте продовжити?</translation>
    </message>
    <message>
        <source>Are you sure you want to restore &lt;b&gt;default values&lt;/b&gt; ?</source>
        <translation>Ви дійсно бажаєте відновити &lt;b&gt;типові значення&lt;/b&gt;?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to read user default settings!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Не вдалося зчитати типові налаштування користувача!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Settings file not found.</source>
        <translation>Файл налаштувань не знайдено.</translation>
    </message>
    <message>
        <source>Factory settings readed instead.</source>
        <translation>Натомість зчитано заводські налаштування.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Settings load failure!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Помилка завантаження налаштувань!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid file</source>
        <translation>Недійсний файл</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reading error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Помилка зчитування!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Selected file isn't a valid analysis file.</source>
        <translation>Вибраний файл не є дійсним файлом аналізу.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Invalid data detected - analysis range error. Do you want to proceed data recovery?</source>
        <translation>Виявлено недійсні дані — помилка діапазону аналізу. Бажаєте виконати відновлення даних?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to recover data!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Не вдалося відновити дані!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>There are more than %1 values selected. Plot will show the first %1 values only.</source>
        <translation>Вибрано понад %1 значень. На графіку буде показано лише перші %1 значень.</translation>
    </message>
    <message>
        <source>Erase data after import?</source>
        <translation>Видалити дані після імпорту?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unable to start recording!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Не вдалося розпочати реєстрацію!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No disk space left for given point.</source>
        <translation>Для цієї точки не залишилося місця на карті.</translation>
    </message>
    <message>
        <source>Only livemode available.</source>
        <translation>Доступний лише режим реального часу.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Scheduler time is stale.</source>
        <translation>Час планувальника застарів.</translation>
    </message>
    <message>
        <source>Connection lost!</source>
        <translation>З'єднання втрачено!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>З'єднання</translation>
    </message>
    <message>
        <source>Security setting set failure.</source>
        <translation>Помилка встановлення параметра безпеки.</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Налаштування аналізатора</translation>
    </message>
    <message>
        <source>Setting set completed successfully.</source>
        <translation>Параметр успішно встановлено.</translation>
    </message>
    <message>
        <source>Can't send setting. The analyzer is logging data now.</source>
        <translation>Неможливо надіслати параметр. Аналізатор зараз реєструє дані.</translation>
    </message>
    <message>
        <source>Data with later time of recording has been detected. Change to earlier time is forbidden. In order to set earlier time, save recorded data to disk and remove data from memory card.</source>
        <translation>Виявлено дані з пізнішим часом реєстрації. Зміна на ранній час заборонена. Щоб установити ранній час, збережіть зареєстровані дані на диск і видаліть дані з карти пам'яті.</translation>
    </message>
    <message>
        <source>Unable to import!</source>
        <translation>Не вдалося імпортувати!</translation>
    </message>
    <message>
        <source>Incorrect connection type.</source>
        <translation>Неправильний тип підключення.</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>There are more than 12 columns selected. Report will contain the first 12 columns only.</source>
        <translation>Вибрано понад 12 стовпців. Звіт міститиме лише перші 12 стовпців.</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Звіт користувача</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To copy more than 1.000.000 cells use report save option.</source>
        <translation>Вибрано понад 1 000 000 комірок. Щоб скопіювати понад 1 000 000 комірок, скористайтеся збереженням звіту.</translation>
    </message>
    <message>
        <source>There are more than 1.000.000 cells selected. To view more than 1.000.000 cells use report save option.</source>
        <translation>Вибрано понад 1 000 000 комірок. Щоб переглянути понад 1 000 000 комірок, скористайтеся збереженням звіту.</translation>
    </message>
    <message>
        <source>Report generation failed!</source>
        <translation>Не вдалося створити звіт!</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Недостатньо даних.</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Звіт відповідно до стандарту</translation>
    </message>
    <message>
        <source>Report generation aborted!</source>
        <translation>Створення звіту перервано!</translation>
    </message>
    <message>
        <source>Probes phase set completed successfully.</source>
        <translation>Фази датчиків успішно встановлено.</translation>
    </message>
    <message>
        <source>Probes phase</source>
        <translation>Фази датчиків</translation>
    </message>
    <message>
        <source>Can't send probes phase. The analyzer is logging data now.</source>
        <translation>Неможливо надіслати фази датчиків. Аналізатор зараз реєструє дані.</translation>
    </message>
    <message>
        <source>Data removed successfully.</source>
        <translation>Дані успішно видалено.</translation>
    </message>
    <message>
        <source>Remove data</source>
        <translation>Видалити дані</translation>
    </message>
    <message>
        <source>Card formated successfully.</source>
        <translation>Карту успішно відформатовано.</translation>
    </message>
    <message>
        <source>Can't remove data. The analyzer is logging data now.</source>
        <translation>Неможливо видалити дані. Аналізатор зараз реєструє дані.</translation>
    </message>
    <message>
        <source>Can't format card. The analyzer is logging data now.</source>
        <translation>Неможливо відформатувати карту. Аналізатор зараз реєструє дані.</translation>
    </message>
    <message>
        <source>You are connected to another analyzer, than edited.</source>
        <translation>Ви підключені до іншого аналізатора, ніж той, що редагується.</translation>
    </message>
    <message>
        <source>Analyzer not connected.</source>
        <translation>Аналізатор не підключено.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import aborted!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Імпорт перервано!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import data failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Не вдалося імпортувати дані!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Import failed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Помилка імпорту!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Недійсні дані</translation>
    </message>
    <message>
        <source>Obslote version of data format</source>
        <translation>Застаріла версія формату даних</translation>
    </message>
    <message>
        <source>Restore communication mode failed!&lt;br&gt;</source>
        <translation>Не вдалося відновити режим зв'язку!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Press START button on your analyzer to force disable mass storage mode.</source>
        <translation>Натисніть кнопку START на аналізаторі, щоб примусово вимкнути режим накопичувача.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong PIN format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Неправильний формат PIN!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper format is:</source>
        <translation>Правильний формат:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wrong serial number format!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Неправильний формат серійного номера!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Базовий</translation>
    </message>
    <message>
        <source>Analyzer with this hardware version does not support:</source>
        <translation>Аналізатор із цією версією апаратного забезпечення не підтримує:</translation>
    </message>
    <message>
        <source>- automatic probes selection</source>
        <translation>- автоматичного вибору датчиків</translation>
    </message>
    <message>
        <source>Minimal hardware version required: HWg.</source>
        <translation>Мінімальна потрібна версія апаратного забезпечення: HWg.</translation>
    </message>
    <message>
        <source>Please:</source>
        <translation>Будь ласка:</translation>
    </message>
    <message>
        <source>- select probes manually</source>
        <translation>- виберіть датчики вручну</translation>
    </message>
    <message>
        <source>- recording transients events with threshold under 150 V</source>
        <translation>- реєстрації перехідних процесів із порогом нижче 150 V</translation>
    </message>
    <message>
        <source>- set transients threshold value min. 150 V</source>
        <translation>- установіть поріг перехідних процесів не менше 150 V</translation>
    </message>
    <message>
        <source>Operation error</source>
        <translation>Помилка операції</translation>
    </message>
    <message>
        <source>No disk space allocated for given point.</source>
        <translation>Для цієї точки не виділено місця на карті.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;XR-9&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Ви дійсно бажаєте вимкнути модуль &lt;b&gt;XR-9&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via XR-9 will not be possible.</source>
        <translation>Після вимкнення зв'язок з аналізатором через XR-9 буде неможливий.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;GSM&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Ви дійсно бажаєте вимкнути модуль &lt;b&gt;GSM&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via GSM and SMS alerts will not be possible.</source>
        <translation>Після вимкнення зв'язок з аналізатором через GSM і SMS-сповіщення будуть неможливі.</translation>
    </message>
    <message>
        <source>Are you sure to disable &lt;b&gt;WiFi&lt;/b&gt; module?&lt;br&gt;</source>
        <translation>Ви дійсно бажаєте вимкнути модуль &lt;b&gt;WiFi&lt;/b&gt;?&lt;br&gt;</translation>
    </message>
    <message>
        <source>After disabling, communication with the analyzer via WiFI will not be possible.</source>
        <translation>Після вимкнення зв'язок з аналізатором через WiFi буде неможливий.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove data?&lt;br&gt;</source>
        <translation>Ви дійсно бажаєте видалити дані?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Remove Data</source>
        <translation>Видалити дані</translation>
    </message>
    <message>
        <source>Memory card formatting will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Форматування карти пам'яті видалить усі збережені дані й відновить типові налаштування реєстрації.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Analyzer's upgrade will delete all saved data and restore default recording settings.&lt;br&gt;</source>
        <translation>Оновлення аналізатора видалить усі збережені дані й відновить типові налаштування реєстрації.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Factory configuration will change current configuration.</source>
        <translation>Заводська конфігурація замінить поточну конфігурацію.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>You are already connected with analyzer.</source>
        <translation>Ви вже підключені до аналізатора.</translation>
    </message>
    <message>
        <source>Analyzer already exist in analyzer database.</source>
        <translation>Аналізатор уже є в базі аналізаторів.</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>База аналізаторів</translation>
    </message>
    <message>
        <source>Empty tariff name is prohibited.</source>
        <translation>Назва тарифу не може бути порожньою.</translation>
    </message>
    <message>
        <source>Empty tariff name</source>
        <translation>Порожня назва тарифу</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Конфлікти:</translation>
    </message>
    <message>
        <source>The first match will be used.</source>
        <translation>Буде використано перший збіг.</translation>
    </message>
    <message>
        <source>There has been conflicts in billing zones</source>
        <translation>Виявлено конфлікти в тарифних зонах</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inadequate connection type to change %1 settings.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Тип підключення не дозволяє змінити налаштування %1.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The proper connections is: </source>
        <translation>Правильне підключення: </translation>
    </message>
    <message>
        <source>Can't generate table summary! </source>
        <translation>Неможливо створити табличне зведення! </translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Швидке зведення</translation>
    </message>
    <message>
        <source>Can't generate graphical summary!</source>
        <translation>Неможливо створити графічне зведення!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the application?</source>
        <translation>Ви дійсно бажаєте вийти з програми?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the analysis?</source>
        <translation>Ви дійсно бажаєте вийти з аналізу?</translation>
    </message>
    <message>
        <source>Are you sure you want to open new analysis file?</source>
        <translation>Ви дійсно бажаєте відкрити новий файл аналізу?</translation>
    </message>
    <message>
        <source>Opening new file will close opened window.</source>
        <translation>Відкриття нового файлу закриє відкрите вікно.</translation>
    </message>
    <message>
        <source>Are you sure you want to open analysis?</source>
        <translation>Ви дійсно бажаєте відкрити аналіз?</translation>
    </message>
    <message>
        <source>Opening analysis will close opened window.</source>
        <translation>Відкриття аналізу закриє відкрите вікно.</translation>
    </message>
    <message>
        <source>Unable to import data.&lt;br&gt;</source>
        <translation>Не вдалося імпортувати дані.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Norm settings are missing for measurement point(s) %1.</source>
        <translation>Відсутні налаштування норми для точок вимірювання %1.</translation>
    </message>
    <message>
        <source>&lt;br&gt;New analyzer settings must be sent before starting registration.</source>
        <translation>&lt;br&gt;Перед початком реєстрації необхідно надіслати нові налаштування аналізатора.</translation>
    </message>
    <message>
        <source>Norm settings error</source>
        <translation>Помилка налаштувань норми</translation>
    </message>
    <message>
        <source>Error! Not enough space left on the hard drive.</source>
        <translation>Помилка! На жорсткому диску недостатньо місця.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Select the type of data:</source>
        <translation>Виберіть тип даних:</translation>
    </message>
    <message>
        <source>Error! SD card is missing or damaged.</source>
        <translation>Помилка! Карта SD відсутня або пошкоджена.</translation>
    </message>
    <message>
        <source>Report is being generated. Please wait for completion of the generation or abort it.</source>
        <translation>Триває створення звіту. Дочекайтеся його завершення або перервіть його.</translation>
    </message>
    <message>
        <source> already exists. Do you want to replace it?</source>
        <translation> уже існує. Бажаєте замінити його?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to present requested window</source>
        <translation>Щоб показати запитане вікно, аналізатор потрібно оновити до новішої версії</translation>
    </message>
    <message>
        <source>Analyzer needs update</source>
        <translation>Аналізатор потребує оновлення</translation>
    </message>
    <message>
        <source>Do you really want to exit recording settings wizard?</source>
        <translation>Ви дійсно бажаєте вийти з майстра налаштувань реєстрації?</translation>
    </message>
    <message>
        <source>All changes will be lost!</source>
        <translation>Усі зміни буде втрачено!</translation>
    </message>
    <message>
        <source>Chosen configuration requires newer version of analyzer firmware.</source>
        <translation>Вибрана конфігурація потребує новішої версії мікропрограми аналізатора.</translation>
    </message>
    <message>
        <source>Meter needs to be updated.</source>
        <translation>Прилад потребує оновлення.</translation>
    </message>
    <message>
        <source>Invalid measurement point configuration</source>
        <translation>Недійсна конфігурація точки вимірювання</translation>
    </message>
    <message>
        <source>Passwords are not equal!</source>
        <translation>Паролі не збігаються!</translation>
    </message>
    <message>
        <source>Password is too short!</source>
        <translation>Пароль закороткий!</translation>
    </message>
    <message>
        <source>It should be at least 8 characters long.</source>
        <translation>Він має містити щонайменше 8 символів.</translation>
    </message>
    <message>
        <source>Password is too long!</source>
        <translation>Пароль задовгий!</translation>
    </message>
    <message>
        <source>It should be at most 63 characters long.</source>
        <translation>Він має містити не більше 63 символів.</translation>
    </message>
    <message>
        <source>SSID is too short!</source>
        <translation>SSID закороткий!</translation>
    </message>
    <message>
        <source>It should be at least 1 characters long.</source>
        <translation>Він має містити щонайменше 1 символ.</translation>
    </message>
    <message>
        <source>SSID is too long!</source>
        <translation>SSID задовгий!</translation>
    </message>
    <message>
        <source>It should be at most 32 characters long.</source>
        <translation>Він має містити не більше 32 символів.</translation>
    </message>
    <message>
        <source>Current analyzer firmware version does not support WiFi Access Point mode.</source>
        <translation>Поточна версія мікропрограми аналізатора не підтримує режим точки доступу WiFi.</translation>
    </message>
    <message>
        <source>Analyzer needs to be updated to newer version in order to use full functionality.</source>
        <translation>Щоб використовувати всі функції, аналізатор потрібно оновити до новішої версії.</translation>
    </message>
    <message>
        <source>Cannot start recording. Auto probes detection failed. Please check probes connection.</source>
        <translation>Неможливо розпочати реєстрацію. Не вдалося автоматично розпізнати датчики. Перевірте підключення датчиків.</translation>
    </message>
    <message>
        <source>Auto probes detection failed</source>
        <translation>Помилка автоматичного розпізнавання датчиків</translation>
    </message>
    <message>
        <source>Problem with erasing data.</source>
        <translation>Проблема з видаленням даних.</translation>
    </message>
    <message>
        <source>Please try again or make data backup and manually erase analyzer memory from menu Analyzer -&gt; Data Removal.</source>
        <translation>Спробуйте ще раз або створіть резервну копію даних і вручну очистьте пам'ять аналізатора в меню Аналізатор -&gt; Видалення даних.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>Configuration sent</source>
        <translation>Конфігурацію надіслано</translation>
    </message>
    <message>
        <source>Configuration succesfully sent to the analyzer.</source>
        <translation>Конфігурацію успішно надіслано в аналізатор.</translation>
    </message>
    <message>
        <source>Do you wish to start recording?</source>
        <translation>Бажаєте розпочати реєстрацію?</translation>
    </message>
    <message>
        <source>Firmware %1 or later is needed.</source>
        <translation>Потрібна мікропрограма версії %1 або новішої.</translation>
    </message>
    <message>
        <source>Date and time set failure.</source>
        <translation>Помилка встановлення дати й часу.</translation>
    </message>
    <message>
        <source>The analyzer divides its whole memory card between the measurement points.</source>
        <translation>Аналізатор розподіляє всю карту пам'яті між точками вимірювання.</translation>
    </message>
    <message>
        <source>Give the free part of the card to a measurement point before sending the settings.</source>
        <translation>Перед надсиланням налаштувань призначте вільну частину карти точці вимірювання.</translation>
    </message>
    <message>
        <source>No data selected.</source>
        <translation>Дані не вибрано.</translation>
    </message>
    <message>
        <source>Select the data of a measurement point on the time line first.</source>
        <translation>Спочатку виберіть дані точки вимірювання на шкалі часу.</translation>
    </message>
    <message>
        <source>The analysis file was imported by another version of the program and cannot be read by this one. Please import the recording again.</source>
        <translation>Файл аналізу імпортовано іншою версією програми, і ця версія не може його прочитати. Імпортуйте запис повторно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Saving error!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Помилка збереження!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The list of registered analyzers could not be saved, so the changed reminders would be lost. Check that the program's user folder can be written, then confirm again.</source>
        <translation>Не вдалося зберегти список зареєстрованих аналізаторів, тому змінені нагадування буде втрачено. Перевірте, чи доступна для запису папка користувача програми, і підтвердьте ще раз.</translation>
    </message>
    <message>
        <source>Certificate of calibration</source>
        <translation>Свідоцтво про калібрування</translation>
    </message>
    <message>
        <source>The file %1 could not be read, so the program goes on with its defaults.</source>
        <translation>Не вдалося прочитати файл %1, тому програма продовжує роботу з типовими налаштуваннями.</translation>
    </message>
    <message>
        <source>Its content is kept, unchanged, in %1.</source>
        <translation>Його вміст збережено без змін у %1.</translation>
    </message>
    <message>
        <source>It could not be kept aside either, so the program does not write over it.</source>
        <translation>Зберегти його копію також не вдалося, тому програма його не перезаписує.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Не вдалося відкрити файл %1.</translation>
    </message>
    <message>
        <source>It does not exist, cannot be read or is no file that the program opens.</source>
        <translation>Файл не існує, не читається або не є файлом, який відкриває програма.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>&lt;b&gt;No data to read!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Немає даних для читання!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The chosen measurement points hold no recorded data.</source>
        <translation>Вибрані точки вимірювання не містять записаних даних.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The port settings were not sent.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Налаштування порту не надіслано.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The analyzer reported a value that no button of this page shows. Choose a button in each group that shows none, then press Change again.</source>
        <translation>Аналізатор повідомив значення, якого не показує жодна кнопка цієї сторінки. Виберіть кнопку в кожній групі, де не вибрано жодної, і знову натисніть Змінити.</translation>
    </message>
    <message>
        <source>The analyzer is connected, but its PIN could not be stored in the list of registered analyzers. Check that the program's user folder can be written.</source>
        <translation>Аналізатор підключено, але його PIN-код не вдалося зберегти у списку зареєстрованих аналізаторів. Перевірте, що папка користувача програми доступна для запису.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagFileDialogFactory</name>
    <message>
        <source>Settings files (*.settings)</source>
        <translation>Файли налаштувань (*.settings)</translation>
    </message>
    <message>
        <source>Analysis files (*.analysis)</source>
        <translation>Файли аналізу (*.analysis)</translation>
    </message>
    <message>
        <source>Configuration files (*.config)</source>
        <translation>Файли конфігурації (*.config)</translation>
    </message>
    <message>
        <source>Image files (*.png)</source>
        <translation>Файли зображень (*.png)</translation>
    </message>
    <message>
        <source>Image files (*.jpeg *.jpg)</source>
        <translation>Файли зображень (*.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>Image files (*.bmp)</source>
        <translation>Файли зображень (*.bmp)</translation>
    </message>
    <message>
        <source>Image files (*.xpm)</source>
        <translation>Файли зображень (*.xpm)</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Html files (*.html)</source>
        <translation>Файли HTML (*.html)</translation>
    </message>
    <message>
        <source>Csv files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>PQDIF Files (*.pqd)</source>
        <translation>Файли PQDIF (*.pqd)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Any files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Vantrel files (%1)</source>
        <translation>Файли Vantrel (%1)</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Файли %1 (*.%2)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CagSimulatorsAdding</name>
    <message>
        <source>Simulator</source>
        <translation>Симулятор</translation>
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
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Акумулятор</translation>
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
        <translation>Заряджання призупинено</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджання</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Передзаряджання</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CalR35AnalyzerStatus</name>
    <message>
        <source>Unknown state</source>
        <translation>Невідомий стан</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Реєстрацію зупинено</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Триває реєстрація</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматування</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Немає карти пам'яті</translation>
    </message>
    <message>
        <source>memory card failure</source>
        <translation>несправність карти пам'яті</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Очікування PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Триває оновлення</translation>
    </message>
    <message>
        <source>AntiTheft Mode</source>
        <translation>Захист від крадіжки</translation>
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
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Акумулятор</translation>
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
        <translation>Заряджання призупинено</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджання</translation>
    </message>
    <message>
        <source>Precharging</source>
        <translation>Передзаряджання</translation>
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
        <translation>Версія</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdaImportProgress</name>
    <message>
        <source>Importing data</source>
        <translation>Імпорт даних</translation>
    </message>
    <message>
        <source>Received:</source>
        <translation>Отримано:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Швидкість:</translation>
    </message>
    <message>
        <source>Estimated time:</source>
        <translation>Орієнтовний час:</translation>
    </message>
    <message>
        <source>Switching communication mode ...</source>
        <translation>Перемикання режиму зв'язку ...</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbAddNew</name>
    <message>
        <source>Analyzer database</source>
        <translation>База аналізаторів</translation>
    </message>
    <message>
        <source>New analyzer description:</source>
        <translation>Опис нового аналізатора:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Тип аналізатора:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серійний номер:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Дата калібрування:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Примітки:</translation>
    </message>
    <message>
        <source>Auto PIN</source>
        <translation>Авто-PIN</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Змінити PIN-код</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Змінити налаштування GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Змінити налаштування WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbDevicePin</name>
    <message>
        <source>New PIN code</source>
        <translation>Новий PIN-код</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Підтвердьте PIN-код</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Change device  PIN code</source>
        <translation>Змінити PIN-код пристрою</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(офлайн)</translation>
    </message>
    <message>
        <source>PINs are not the same.</source>
        <translation>PIN-коди не збігаються.</translation>
    </message>
    <message>
        <source>Invalid PIN format</source>
        <translation>Недійсний формат PIN</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbEdit</name>
    <message>
        <source>Analyzer database</source>
        <translation>База аналізаторів</translation>
    </message>
    <message>
        <source>Edit analyzer description:</source>
        <translation>Редагувати опис аналізатора:</translation>
    </message>
    <message>
        <source>Analyzer type:</source>
        <translation>Тип аналізатора:</translation>
    </message>
    <message>
        <source>Serial number:</source>
        <translation>Серійний номер:</translation>
    </message>
    <message>
        <source>Date of calibration:</source>
        <translation>Дата калібрування:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Нагадування про закінчення</translation>
    </message>
    <message>
        <source>AutoPIN</source>
        <translation>Авто-PIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Change PIN code</source>
        <translation>Змінити PIN-код</translation>
    </message>
    <message>
        <source>Change GSM settings</source>
        <translation>Змінити налаштування GSM</translation>
    </message>
    <message>
        <source>Change WiFi settings</source>
        <translation>Змінити налаштування WiFi</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbGsmPin</name>
    <message>
        <source>Change GSM PIN code</source>
        <translation>Змінити PIN-код GSM</translation>
    </message>
    <message>
        <source>Old PIN code:</source>
        <translation>Старий PIN-код:</translation>
    </message>
    <message>
        <source>New PIN code</source>
        <translation>Новий PIN-код</translation>
    </message>
    <message>
        <source>Confirm PIN code</source>
        <translation>Підтвердьте PIN-код</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Порт:</translation>
    </message>
    <message>
        <source>APN:</source>
        <translation>APN:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Ім'я користувача:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Change GSM PIN</source>
        <translation>Змінити PIN GSM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>GSM settings</source>
        <translation>Налаштування GSM</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(офлайн)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRegisteredDevicesTableModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Date of calibration</source>
        <translation>Дата калібрування</translation>
    </message>
    <message>
        <source>Auto PIN?</source>
        <translation>Авто-PIN?</translation>
    </message>
    <message>
        <source>SIM Active?</source>
        <translation>SIM активна?</translation>
    </message>
    <message>
        <source>GSM IP Address</source>
        <translation>IP-адреса GSM</translation>
    </message>
    <message>
        <source>WiFi IP Address</source>
        <translation>IP-адреса WiFi</translation>
    </message>
    <message>
        <source>Expiration reminder</source>
        <translation>Нагадування про закінчення</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbRemove</name>
    <message>
        <source>Analyzer database</source>
        <translation>База аналізаторів</translation>
    </message>
    <message>
        <source>Remove analyzer:</source>
        <translation>Видалити аналізатор:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Are you sure you want to remove analyzer</source>
        <translation>Ви дійсно бажаєте видалити аналізатор</translation>
    </message>
    <message>
        <source>from application database?</source>
        <translation>з бази даних програми?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardPinEnter</name>
    <message>
        <source>Enter SIM Card PIN</source>
        <translation>Введіть PIN SIM-карти</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdbSimCardUnlock</name>
    <message>
        <source>Unlock SIM Card</source>
        <translation>Розблокувати SIM-карту</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>SSID мережі WiFi, до якої буде підключено аналізатор</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>WiFi network password to which the analyzer will be connected</source>
        <translation>Пароль мережі WiFi, до якої буде підключено аналізатор</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреси</translation>
    </message>
    <message>
        <source>Automatic (DHCP)</source>
        <translation>Автоматично (DHCP)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адреса</translation>
    </message>
    <message>
        <source>Net Mask</source>
        <translation>Маска мережі</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Analyzer's IP to which Vantrel will try connect</source>
        <translation>IP аналізатора, до якого Vantrel намагатиметься підключитися</translation>
    </message>
    <message>
        <source>External IP Address</source>
        <translation>Зовнішня IP-адреса</translation>
    </message>
    <message>
        <source>External Port</source>
        <translation>Зовнішній порт</translation>
    </message>
    <message>
        <source>WiFi settings</source>
        <translation>Налаштування WiFi</translation>
    </message>
    <message>
        <source>(offline)</source>
        <translation>(офлайн)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcAccessDenied</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Failure to connect to analyzer. Incorrect PIN code.</source>
        <translation>Не вдалося підключитися до аналізатора. Неправильний PIN-код.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>Communication with the analyzer will be locked for 10 minutes after three failed attempts to authorize.</source>
        <translation>Після трьох невдалих спроб авторизації зв'язок з аналізатором буде заблоковано на 10 хвилин.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcConnection</name>
    <message>
        <source>Connection</source>
        <translation>З'єднання</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcDeviceLocked</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Analyzer locked due to too many invalid PIN attempts.</source>
        <translation>Аналізатор заблоковано через забагато спроб введення неправильного PIN.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEnterPin</name>
    <message>
        <source>Please enter PIN:</source>
        <translation>Введіть PIN:</translation>
    </message>
    <message>
        <source>Store PIN in database</source>
        <translation>Зберегти PIN у базі даних</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcEstablishmentProgress</name>
    <message>
        <source>Setting up connection...</source>
        <translation>Встановлення з'єднання...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcScanList</name>
    <message>
        <source>USB connection</source>
        <translation>З'єднання USB</translation>
    </message>
    <message>
        <source>Wireless connection</source>
        <translation>Бездротове з'єднання</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Послідовне з'єднання</translation>
    </message>
    <message>
        <source>GSM connection</source>
        <translation>З'єднання GSM</translation>
    </message>
    <message>
        <source>WiFi connection</source>
        <translation>З'єднання WiFi</translation>
    </message>
    <message>
        <source>Memory card connection</source>
        <translation>З'єднання через карту пам'яті</translation>
    </message>
    <message>
        <source>Undefined connection</source>
        <translation>Невизначене з'єднання</translation>
    </message>
    <message>
        <source>Available analyzers:</source>
        <translation>Доступні аналізатори:</translation>
    </message>
    <message>
        <source>Searching for analyzers...</source>
        <translation>Пошук аналізаторів...</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Шукати знову</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 [S/N: %2]%3 - %4</source>
        <translation>%1 [S/N: %2]%3 - %4</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcStateError</name>
    <message>
        <source>Detected card doesn't comply with performance requirements or card is broken. Please insert valid card.</source>
        <translation>Виявлена карта не відповідає вимогам до швидкодії або пошкоджена. Вставте справну карту.</translation>
    </message>
    <message>
        <source>Detected card needs to be formatted. Please complete card formatting procedure first.</source>
        <translation>Виявлену карту потрібно відформатувати. Спочатку завершіть процедуру форматування карти.</translation>
    </message>
    <message>
        <source>No card detected. Please insert a valid card.</source>
        <translation>Карту не виявлено. Вставте справну карту.</translation>
    </message>
    <message>
        <source>Detected card comes from another analyzer. Please enter a valid PIN.</source>
        <translation>Виявлена карта належить іншому аналізатору. Введіть дійсний PIN.</translation>
    </message>
    <message>
        <source>Analyzer firmware update procedure detected. Please complete update procedure first.</source>
        <translation>Виявлено процедуру оновлення мікропрограми аналізатора. Спочатку завершіть процедуру оновлення.</translation>
    </message>
    <message>
        <source>Analyzer currently connected to PC.</source>
        <translation>Аналізатор зараз підключено до ПК.</translation>
    </message>
    <message>
        <source>Invalid analyzer state.</source>
        <translation>Недійсний стан аналізатора.</translation>
    </message>
    <message>
        <source>Invalid argument.</source>
        <translation>Недійсний аргумент.</translation>
    </message>
    <message>
        <source>Unable to establish connection with analyzer.</source>
        <translation>Не вдалося встановити з'єднання з аналізатором.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>З'єднання встановлено</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Версія мікропрограми: </translation>
    </message>
    <message>
        <source>Hardware version: </source>
        <translation>Апаратна версія: </translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeAvailable</name>
    <message>
        <source>Firmware upgrade available</source>
        <translation>Доступне оновлення мікропрограми</translation>
    </message>
    <message>
        <source>NOTE: Analyzer's card will be formatted (all data will be removed).&lt;br/&gt;&lt;br/&gt;Before updating firmware all data should be saved. Upon completing the upgrade, and before initiating the data recording process, settings should be redone. This will help avoiding discrepancies in recorded data.</source>
        <translation>ПРИМІТКА: карту аналізатора буде відформатовано (усі дані буде видалено).&lt;br/&gt;&lt;br/&gt;Перед оновленням мікропрограми збережіть усі дані. Після завершення оновлення і перед початком реєстрації даних налаштування потрібно виконати заново. Це допоможе уникнути розбіжностей у зареєстрованих даних.</translation>
    </message>
    <message>
        <source>Do you want to upgrade analyzer's firmware to the latest version?</source>
        <translation>Бажаєте оновити мікропрограму аналізатора до найновішої версії?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Firmwares changelog</source>
        <translation>Журнал змін мікропрограм</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeFailure</name>
    <message>
        <source>Failure to upgrade analyzer firmware.</source>
        <translation>Не вдалося оновити мікропрограму аналізатора.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeProgress</name>
    <message>
        <source>Analyzer firmware upgrade progress:</source>
        <translation>Перебіг оновлення мікропрограми аналізатора:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdcUpgradeSuccess</name>
    <message>
        <source>Analyzer firmware upgraded successfully.</source>
        <translation>Мікропрограму аналізатора успішно оновлено.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeCloseToExpire</name>
    <message>
        <source>The following analyzers will expire soon:</source>
        <translation>Незабаром закінчується термін калібрування таких аналізаторів:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калібрування</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Дата закінчення</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Нагадати наступного разу</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeMain</name>
    <message>
        <source>Certificate of calibration</source>
        <translation>Свідоцтво про калібрування</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdeOutOfDate</name>
    <message>
        <source>The following analyzers are out of date:</source>
        <translation>Термін калібрування таких аналізаторів минув:</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Calibration date</source>
        <translation>Дата калібрування</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Дата закінчення</translation>
    </message>
    <message>
        <source>Remind next time</source>
        <translation>Нагадати наступного разу</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfActiveMedia</name>
    <message>
        <source>Active media</source>
        <translation>Активні канали</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Послідовний порт</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP через GSM</translation>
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
        <translation>Фаза 1</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Митт.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Змінити
усі
кольори</translation>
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
        <translation>Фаза 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Фаза 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Фаза 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Митт.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Змінити
усі
кольори</translation>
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
        <translation>Мін.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>Митт.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Змінити
усі
кольори</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalysisColorTableEnergy</name>
    <message>
        <source>Phase 1</source>
        <translation>Фаза 1</translation>
    </message>
    <message>
        <source>Phase 2</source>
        <translation>Фаза 2</translation>
    </message>
    <message>
        <source>Phase 3</source>
        <translation>Фаза 3</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>сер.</translation>
    </message>
    <message>
        <source>Change
all
colors</source>
        <translation>Змінити
усі
кольори</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfAnalyzer</name>
    <message>
        <source>Analyzer</source>
        <translation>Аналізатор</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfApplication</name>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Налаштування відображення</translation>
    </message>
    <message>
        <source>Updates settings</source>
        <translation>Налаштування оновлень</translation>
    </message>
    <message>
        <source>Default analyzer type:</source>
        <translation>Типовий тип аналізатора:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceAdd</name>
    <message>
        <source>Add device to the filter</source>
        <translation>Додати пристрій до фільтра</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Пристрій:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Виберіть пристрій</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceEdit</name>
    <message>
        <source>Edit device within the filter</source>
        <translation>Редагувати пристрій у фільтрі</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Пристрій:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Виберіть пристрій</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDeviceRemove</name>
    <message>
        <source>Remove device from the filter</source>
        <translation>Видалити пристрій із фільтра</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Пристрій:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfDisplay</name>
    <message>
        <source>Display mode</source>
        <translation>Режим відображення</translation>
    </message>
    <message>
        <source>Open in fullscreen mode</source>
        <translation>Відкривати в повноекранному режимі</translation>
    </message>
    <message>
        <source>Show text under icons on toolbar</source>
        <translation>Показувати підписи значків</translation>
    </message>
    <message>
        <source>Show start window during startup</source>
        <translation>Показувати початкове вікно при запуску</translation>
    </message>
    <message>
        <source>Show recording settings mode window</source>
        <translation>Питати режим налаштувань реєстрації</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Billing zone I</source>
        <translation>Тарифна зона I</translation>
    </message>
    <message>
        <source>Billing zone II</source>
        <translation>Тарифна зона II</translation>
    </message>
    <message>
        <source>Billing zone III</source>
        <translation>Тарифна зона III</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImport</name>
    <message>
        <source>Excluded devices</source>
        <translation>Виключені пристрої</translation>
    </message>
    <message>
        <source>CBEMA settings</source>
        <translation>Налаштування CBEMA</translation>
    </message>
    <message>
        <source>ANSI settings</source>
        <translation>Налаштування ANSI</translation>
    </message>
    <message>
        <source>Data analysis time settings</source>
        <translation>Налаштування часу аналізу даних</translation>
    </message>
    <message>
        <source>Energy tariffs settings</source>
        <translation>Налаштування тарифів на енергію</translation>
    </message>
    <message>
        <source>Single-zone rate</source>
        <translation>Однозонний тариф</translation>
    </message>
    <message>
        <source>Multi-zone rates</source>
        <translation>Багатозонні тарифи</translation>
    </message>
    <message>
        <source>Annual rates</source>
        <translation>Річні тарифи</translation>
    </message>
    <message>
        <source>Data analysis settings</source>
        <translation>Налаштування аналізу даних</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportExclude</name>
    <message>
        <source>Exclude following devices:</source>
        <translation>Виключити такі пристрої:</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Назва пристрою</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfImportTimeSettings</name>
    <message>
        <source>Display data analysis time according to</source>
        <translation>Показувати час аналізу даних за</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Місцевим часом</translation>
    </message>
    <message>
        <source>UTC time</source>
        <translation>Часом UTC</translation>
    </message>
    <message>
        <source>Note: Changing time setting will appear after loading analysis data.</source>
        <translation>Примітка: зміна налаштування часу набуде чинності після завантаження даних аналізу.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfLanguage</name>
    <message>
        <source>Default language</source>
        <translation>Типова мова</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регіон</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Як у системі</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMedia</name>
    <message>
        <source>Connection settings</source>
        <translation>Налаштування з'єднання</translation>
    </message>
    <message>
        <source>Active media</source>
        <translation>Активні канали</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Налаштування послідовного порту</translation>
    </message>
    <message>
        <source>TCP/IP over GSM</source>
        <translation>TCP/IP через GSM</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaSerial</name>
    <message>
        <source>Ports to scan:</source>
        <translation>Порти для сканування:</translation>
    </message>
    <message>
        <source>Update port list</source>
        <translation>Оновити список портів</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Швидкості:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Стопові біти:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Керування потоком:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Апаратне</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Парність:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Парна</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Непарна</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Detection:</source>
        <translation>Виявлення:</translation>
    </message>
    <message>
        <source>Do not check other
settings than the last saved</source>
        <translation>Не перевіряти інших
налаштувань, крім останніх збережених</translation>
    </message>
    <message>
        <source>Abandon the saved settings</source>
        <translation>Відкинути збережені налаштування</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprs</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Defined TCP/IP addresses:</source>
        <translation>Визначені адреси TCP/IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-адреса:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>Назва об'єкта:</translation>
    </message>
    <message>
        <source>Scan Status:</source>
        <translation>Стан сканування:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsAdd</name>
    <message>
        <source>Add IP address to GPS modem</source>
        <translation>Додати IP-адресу для модема GPS</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsEdit</name>
    <message>
        <source>Edit IP address to GPS modem</source>
        <translation>Редагувати IP-адресу для модема GPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfMediaTcpIpOverGprsRemove</name>
    <message>
        <source>Remove IP address to GPS modem</source>
        <translation>Видалити IP-адресу для модема GPS</translation>
    </message>
    <message>
        <source>IPv4:</source>
        <translation>IPv4:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfReport</name>
    <message>
        <source>Additional report data</source>
        <translation>Додаткові дані звіту</translation>
    </message>
    <message>
        <source>CSV settings</source>
        <translation>Налаштування CSV</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Налаштування звіту</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdfUpdates</name>
    <message>
        <source>Check online updates</source>
        <translation>Перевіряти оновлення онлайн</translation>
    </message>
    <message>
        <source>Check firmware updates while connecting</source>
        <translation>Шукати оновлення мікропрограми</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15Cdg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Закрити без збереження</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Analysis has been modified. Save changes?</source>
        <translation>Аналіз змінено. Зберегти зміни?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdqSettings</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Закрити без збереження</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Settings have been modified. Save changes?</source>
        <translation>Налаштування змінено. Зберегти зміни?</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrForm</name>
    <message>
        <source>Report number:</source>
        <translation>Номер звіту:</translation>
    </message>
    <message>
        <source>Headline of report:</source>
        <translation>Заголовок звіту:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Application number:</source>
        <translation>Номер заявки:</translation>
    </message>
    <message>
        <source>For Measurement Protocol No.:</source>
        <translation>До протоколу вимірювань №:</translation>
    </message>
    <message>
        <source>Permissible errors:</source>
        <translation>Допустимі похибки:</translation>
    </message>
    <message>
        <source>Analyzer class</source>
        <translation>Клас аналізатора</translation>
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
        <translation>Логотип компанії:</translation>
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
        <translation>3 фази</translation>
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
        <translation>Споживання потужності: P &gt; 0</translation>
    </message>
    <message>
        <source>Power generation: P &lt; 0</source>
        <translation>Генерування потужності: P &lt; 0</translation>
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
        <translation>kW (1-ф)</translation>
    </message>
    <message>
        <source>kW (3-p)</source>
        <translation>kW (3-ф)</translation>
    </message>
    <message>
        <source>Inverter (cosφ = 1)</source>
        <translation>Інвертор (cosφ = 1)</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Insensitivity threshold</source>
        <translation>Поріг нечутливості</translation>
    </message>
    <message>
        <source>Power insensitivity 
threshold P = 0</source>
        <translation>Поріг нечутливості 
за потужністю P = 0</translation>
    </message>
    <message>
        <source>Power and phase</source>
        <translation>Потужність і фаза</translation>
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
        <translation>Не вказано потужність інвертора!</translation>
    </message>
    <message>
        <source>Conversion error!</source>
        <translation>Помилка перетворення!</translation>
    </message>
    <message>
        <source>Correct power inverter value must be between 0.01 and 100 kW.</source>
        <translation>Правильне значення потужності інвертора має бути від 0,01 до 100 kW.</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value is missing!</source>
        <translation>Не вказано значення порогу нечутливості за потужністю!</translation>
    </message>
    <message>
        <source>Power insensitivity threshold value</source>
        <translation>Значення порогу нечутливості за потужністю</translation>
    </message>
    <message>
        <source>is above allowed threshold value of 100%!</source>
        <translation>перевищує допустиме граничне значення 100%!</translation>
    </message>
    <message>
        <source>is bigger than power inverter value!</source>
        <translation>більше за потужність інвертора!</translation>
    </message>
    <message>
        <source>must be bigger than 0.</source>
        <translation>має бути більше 0.</translation>
    </message>
    <message>
        <source>is under limit</source>
        <translation>нижче межі</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrReportAdditionalData</name>
    <message>
        <source>Additional report data</source>
        <translation>Додаткові дані звіту</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Кома</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Крапка з комою</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляція</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інший</translation>
    </message>
    <message>
        <source>Split file</source>
        <translation>Розділити файл</translation>
    </message>
    <message>
        <source>Rows per file:</source>
        <translation>Рядків у файлі:</translation>
    </message>
    <message>
        <source>Columns per file:</source>
        <translation>Стовпців у файлі:</translation>
    </message>
    <message>
        <source>Separator options</source>
        <translation>Параметри роздільника</translation>
    </message>
    <message>
        <source>Text delimiter:</source>
        <translation>Обмежувач тексту:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CdrStandardChoice</name>
    <message>
        <source>for 25 harmonics</source>
        <translation>для 25 гармонік</translation>
    </message>
    <message>
        <source>for 40 harmonics</source>
        <translation>для 40 гармонік</translation>
    </message>
    <message>
        <source>Include U L-L</source>
        <translation>Включити U L-L</translation>
    </message>
    <message>
        <source>Exclude U L-L</source>
        <translation>Виключити U L-L</translation>
    </message>
    <message>
        <source>Only 95% time for Un</source>
        <translation>Лише 95% часу для Un</translation>
    </message>
    <message>
        <source>95% and 100% time for Un</source>
        <translation>95% і 100% часу для Un</translation>
    </message>
    <message>
        <source>Show tan(φ)</source>
        <translation>Показати tan(φ)</translation>
    </message>
    <message>
        <source>Hide tan(φ)</source>
        <translation>Приховати tan(φ)</translation>
    </message>
    <message>
        <source>Include RVC</source>
        <translation>Включити RVC</translation>
    </message>
    <message>
        <source>Exclude RVC</source>
        <translation>Виключити RVC</translation>
    </message>
    <message>
        <source>Show MIN/MAX</source>
        <translation>Показати МІН/МАКС</translation>
    </message>
    <message>
        <source>Hide MIN/MAX</source>
        <translation>Приховати МІН/МАКС</translation>
    </message>
    <message>
        <source>Show events</source>
        <translation>Показати події</translation>
    </message>
    <message>
        <source>Hide events</source>
        <translation>Приховати події</translation>
    </message>
    <message>
        <source>According to recorded standard (recommended)</source>
        <translation>Відповідно до зареєстрованого стандарту (рекомендовано)</translation>
    </message>
    <message>
        <source>According to standard:</source>
        <translation>Відповідно до стандарту:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Flagged (interruptions)</source>
        <translation>Позначені (переривання)</translation>
    </message>
    <message>
        <source>Flagged (swells, dips, interruptions)</source>
        <translation>Позначені (перенапруги, провали, переривання)</translation>
    </message>
    <message>
        <source>Synchronous connection</source>
        <translation>Синхронне підключення</translation>
    </message>
    <message>
        <source>No synchronous connection</source>
        <translation>Без синхронного підключення</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device nominal current (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Номінальний струм пристрою (DNC)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Circuit breaker rating (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Номінальний струм вимикача (CBR)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Standard preview</source>
        <translation>Перегляд стандарту</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Report parameters</source>
        <translation>Параметри звіту</translation>
    </message>
    <message>
        <source>HVDC</source>
        <translation>HVDC</translation>
    </message>
    <message>
        <source>Isc value</source>
        <translation>Значення Isc</translation>
    </message>
    <message>
        <source>Exclude data</source>
        <translation>Виключити дані</translation>
    </message>
    <message>
        <source>Generate report</source>
        <translation>Створити звіт</translation>
    </message>
    <message>
        <source>Mains type</source>
        <translation>Тип мережі</translation>
    </message>
    <message>
        <source>NEC220.87 Parameters</source>
        <translation>Параметри NEC220.87</translation>
    </message>
    <message>
        <source>TDD settings</source>
        <translation>Налаштування TDD</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Звіт відповідно до стандарту</translation>
    </message>
    <message>
        <source>Auto (%1) A</source>
        <translation>Авто (%1) A</translation>
    </message>
    <message>
        <source>No standard is selected!</source>
        <translation>Стандарт не вибрано!</translation>
    </message>
    <message>
        <source>Please select any available option in power and phase section!</source>
        <translation>Виберіть будь-який доступний варіант у розділі потужності й фази!</translation>
    </message>
    <message>
        <source>This report requires recorded data according to %1 recommendation!</source>
        <translation>Для цього звіту потрібні дані, зареєстровані відповідно до рекомендації %1!</translation>
    </message>
    <message>
        <source>“Micro-installations up to 50 kW”</source>
        <translation>«Мікроустановки до 50 kW»</translation>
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
        <translation>Усі</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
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
        <translation>Середнє (і 3s)</translation>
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
        <translation>[міс./рік]</translation>
    </message>
    <message>
        <source>[year-month]</source>
        <translation>[рік-міс.]</translation>
    </message>
    <message>
        <source>[month/day]</source>
        <translation>[міс./день]</translation>
    </message>
    <message>
        <source>[month-day]</source>
        <translation>[міс.-день]</translation>
    </message>
    <message>
        <source>[day hour]</source>
        <translation>[день год]</translation>
    </message>
    <message>
        <source>[hour:minute]</source>
        <translation>[год:хв]</translation>
    </message>
    <message>
        <source>[minute:second]</source>
        <translation>[хв:с]</translation>
    </message>
    <message>
        <source>[second.mSecond]</source>
        <translation>[с.мс]</translation>
    </message>
    <message>
        <source>[second,mSecond]</source>
        <translation>[с,мс]</translation>
    </message>
    <message>
        <source>[mSecond.uSecond]</source>
        <translation>[мс.мкс]</translation>
    </message>
    <message>
        <source>[mSecond,uSecond]</source>
        <translation>[мс,мкс]</translation>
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
        <translation>1-фазна</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>1-phase with N</source>
        <translation>1-фазна з N</translation>
    </message>
    <message>
        <source>Split-phase</source>
        <translation>Розщеплена фаза</translation>
    </message>
    <message>
        <source>DC + M</source>
        <translation>DC + M</translation>
    </message>
    <message>
        <source>3-phase 4-wire</source>
        <translation>3-фазна 4-провідна</translation>
    </message>
    <message>
        <source>3-phase 4-wire Wye</source>
        <translation>3-фазна 4-провідна, зірка</translation>
    </message>
    <message>
        <source>3-phase 3-wire</source>
        <translation>3-фазна 3-провідна</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta</source>
        <translation>3-фазна 3-провідна, трикутник</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye</source>
        <translation>3-фазна 3-провідна, зірка</translation>
    </message>
    <message>
        <source>2-elements</source>
        <translation>2 елементи</translation>
    </message>
    <message>
        <source>3-phase 3-wire Delta (Aron)</source>
        <translation>3-фазна 3-провідна, трикутник (Арон)</translation>
    </message>
    <message>
        <source>3-phase 3-wire Aron</source>
        <translation>3-фазна 3-провідна, Арон</translation>
    </message>
    <message>
        <source>3-phase 3-wire Wye (Aron)</source>
        <translation>3-фазна 3-провідна, зірка (Арон)</translation>
    </message>
    <message>
        <source>2½ element (no V L2)</source>
        <translation>2½ елементи (без U L2)</translation>
    </message>
    <message>
        <source>3-phase open delta</source>
        <translation>3-фазна, відкритий трикутник</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 4-wire</source>
        <translation>Перетворювачі: 3-фазна 4-провідна</translation>
    </message>
    <message>
        <source>Transducers: 3-phase 3-wire</source>
        <translation>Перетворювачі: 3-фазна 3-провідна</translation>
    </message>
    <message>
        <source>Transducers: 3-phase (2 PT's, 2-elements)</source>
        <translation>Перетворювачі: 3-фазна (2 ТН, 2 елементи)</translation>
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
        <translation>0,5</translation>
    </message>
    <message>
        <source>0.1</source>
        <translation>0,1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Transients charts</source>
        <translation>Графіки перехідних процесів</translation>
    </message>
    <message>
        <source>Transients charts (sampling frequency %1)</source>
        <translation>Графіки перехідних процесів (частота дискретизації %1)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CegValueTypeNamer</name>
    <message>
        <source>short_minimum</source>
        <translation>мін.</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>short_average</source>
        <translation>сер.</translation>
    </message>
    <message>
        <source>short_instant</source>
        <translation>митт.</translation>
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
        <translation>Перехідний процес</translation>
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
        <translation>Проміжок</translation>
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
        <translation>будь-яка</translation>
    </message>
    <message>
        <source>Polyphase Dip</source>
        <translation>Багатофазний провал</translation>
    </message>
    <message>
        <source>Polyphase Swell</source>
        <translation>Багатофазна перенапруга</translation>
    </message>
    <message>
        <source>Polyphase Interruption</source>
        <translation>Багатофазне переривання</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Polyphase RVC</source>
        <translation>Багатофазна RVC</translation>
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
        <translation>мкс</translation>
    </message>
    <message>
        <source>NANO_SECOND</source>
        <translation>нс</translation>
    </message>
    <message>
        <source>MILLI_SECOND</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>SECOND</source>
        <translation>с</translation>
    </message>
    <message>
        <source>MINUTE</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>HOUR</source>
        <translation>год</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>день</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>міс.</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>рік</translation>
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
        <translation>[д]</translation>
    </message>
    <message>
        <source>[w]</source>
        <translation>[тиж]</translation>
    </message>
    <message>
        <source>[harmonic order]</source>
        <translation>[порядок гармоніки]</translation>
    </message>
    <message>
        <source>[interharmonic order]</source>
        <translation>[порядок інтергармоніки]</translation>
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
        <translation>Межі U</translation>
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
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedData</name>
    <message>
        <source>Flag &amp; time</source>
        <translation>Позначка і час</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Oscillogram</source>
        <translation>Осцилограма</translation>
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
        <translation>Дата</translation>
    </message>
    <message>
        <source>short_maximum</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>short_minimum</source>
        <translation>мін.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaAggregatedDataTxt</name>
    <message>
        <source>Flags</source>
        <translation>Позначки</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaEventData</name>
    <message>
        <source>Mark</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Polyph.</source>
        <translation>Багатоф.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Позначки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кінець</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>Extremum</source>
        <translation>Екстремум</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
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
        <translation>Осцилограма</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionEvents</name>
    <message>
        <source>Current I</source>
        <translation>Струм I</translation>
    </message>
    <message>
        <source>Crest factor U</source>
        <translation>Коефіцієнт амплітуди U</translation>
    </message>
    <message>
        <source>Crest factor I</source>
        <translation>Коефіцієнт амплітуди I</translation>
    </message>
    <message>
        <source>Frequency f</source>
        <translation>Частота f</translation>
    </message>
    <message>
        <source>Power P</source>
        <translation>Потужність P</translation>
    </message>
    <message>
        <source>Power Q&lt;sub&gt;B&lt;/sub&gt;</source>
        <translation>Потужність Q&lt;sub&gt;B&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S</source>
        <translation>Потужність S</translation>
    </message>
    <message>
        <source>Power D</source>
        <translation>Потужність D</translation>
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
        <translation>Енергія P</translation>
    </message>
    <message>
        <source>Energy Q</source>
        <translation>Енергія Q</translation>
    </message>
    <message>
        <source>Energy S</source>
        <translation>Енергія S</translation>
    </message>
    <message>
        <source>Harmonics U</source>
        <translation>Гармоніки U</translation>
    </message>
    <message>
        <source>Harmonics I</source>
        <translation>Гармоніки I</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Напруга DC</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Струм DC</translation>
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
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Unbalance U</source>
        <translation>Несиметрія U</translation>
    </message>
    <message>
        <source>Unbalance I</source>
        <translation>Несиметрія I</translation>
    </message>
    <message>
        <source>Flicker Pst</source>
        <translation>Флікер Pst</translation>
    </message>
    <message>
        <source>Flicker Plt</source>
        <translation>Флікер Plt</translation>
    </message>
    <message>
        <source>Interharmonics U</source>
        <translation>Інтергармоніки U</translation>
    </message>
    <message>
        <source>Interharmonics I</source>
        <translation>Інтергармоніки I</translation>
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
        <translation>Сигнали керування UR1</translation>
    </message>
    <message>
        <source>Control signals UR2</source>
        <translation>Сигнали керування UR2</translation>
    </message>
    <message>
        <source>Transient</source>
        <translation>Перехідний процес</translation>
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
        <translation>Потужність Q&lt;sub&gt;1&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Power S&lt;sub&gt;N&lt;/sub&gt;</source>
        <translation>Потужність S&lt;sub&gt;N&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Перенапруги</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провали</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Переривання</translation>
    </message>
    <message>
        <source>Energy </source>
        <translation>Енергія </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionGeneral</name>
    <message>
        <source>Measurements (Standard)</source>
        <translation>Вимірювання (стандарт)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (Standard) %n</source>
        <translation>
            <numerusform>Вимірювання (стандарт) %n</numerusform>
            <numerusform>Вимірювання (стандарт) %n</numerusform>
            <numerusform>Вимірювання (стандарт) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Measurements (User)</source>
        <translation>Вимірювання (користувач)</translation>
    </message>
    <message numerus="yes">
        <source>Measurements (User) %n</source>
        <translation>
            <numerusform>Вимірювання (користувач) %n</numerusform>
            <numerusform>Вимірювання (користувач) %n</numerusform>
            <numerusform>Вимірювання (користувач) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message numerus="yes">
        <source>Events %n</source>
        <translation>
            <numerusform>Події %n</numerusform>
            <numerusform>Події %n</numerusform>
            <numerusform>Події %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Standard)</source>
        <translation>Осцилограми (стандарт)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Standard) %n</source>
        <translation>
            <numerusform>Осцилограми (стандарт) %n</numerusform>
            <numerusform>Осцилограми (стандарт) %n</numerusform>
            <numerusform>Осцилограми (стандарт) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (User)</source>
        <translation>Осцилограми (користувач)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (User) %n</source>
        <translation>
            <numerusform>Осцилограми (користувач) %n</numerusform>
            <numerusform>Осцилограми (користувач) %n</numerusform>
            <numerusform>Осцилограми (користувач) %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Waveforms (Events)</source>
        <translation>Осцилограми (події)</translation>
    </message>
    <message numerus="yes">
        <source>Waveforms (Events) %n</source>
        <translation>
            <numerusform>Осцилограми (події) %n</numerusform>
            <numerusform>Осцилограми (події) %n</numerusform>
            <numerusform>Осцилограми (події) %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaHistoryProjectionMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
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
        <translation>L+/L-</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Коефіцієнт амплітуди</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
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
        <translation>Енергія</translation>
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
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Фазові кути гармонік</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Потужність гармонік</translation>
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
        <translation>Інтергармоніки</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несиметрія</translation>
    </message>
    <message>
        <source>Symmetrical component</source>
        <translation>Симетрична складова</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Флікер</translation>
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
        <translation>Сигнали керування</translation>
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
        <translation>Температура</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Oscillograms</source>
        <translation>Осцилограми</translation>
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
        <translation>Конфігурація № %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmaLineMeasurementsModel</name>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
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
        <translation>Од.</translation>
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
        <translation>Од.</translation>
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
        <translation>Одиниця</translation>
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
        <translation>Разом</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmlPhasorAsymmetryTable</name>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несиметрія</translation>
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
        <translation>Тип</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalQTableModel</name>
    <message>
        <source>Recording</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Діапазон</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CmstDataRetrievalScreenQTableModel</name>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Назва екрана</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpaPlotMeasurement</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Voltage DC</source>
        <translation>Напруга DC</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Current DC</source>
        <translation>Струм DC</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Коефіцієнт амплітуди напруги</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Коефіцієнт амплітуди струму</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Несиметрія напруги</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Несиметрія струму</translation>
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
        <translation>Гармоніки напруги</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоніки струму</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коефіцієнт потужності</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активна потужність</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивна потужність</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Повна потужність</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Потужність спотворення</translation>
    </message>
    <message>
        <source>Active energy consumed</source>
        <translation>Спожита активна енергія</translation>
    </message>
    <message>
        <source>Active energy supplied</source>
        <translation>Віддана активна енергія</translation>
    </message>
    <message>
        <source>Reactive energy consumed</source>
        <translation>Спожита реактивна енергія</translation>
    </message>
    <message>
        <source>Reactive energy supplied</source>
        <translation>Віддана реактивна енергія</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Повна енергія</translation>
    </message>
    <message>
        <source>Harmonics phase angles</source>
        <translation>Фазові кути гармонік</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активна потужність гармонік</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивна потужність гармонік</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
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
        <translation>Інтергармоніки напруги</translation>
    </message>
    <message>
        <source>Current interharmonics</source>
        <translation>Інтергармоніки струму</translation>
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
        <translation>Температура</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Осцилограми</translation>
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
        <translation>Реактивна енергія L+</translation>
    </message>
    <message>
        <source>Reactive energy C-</source>
        <translation>Реактивна енергія C-</translation>
    </message>
    <message>
        <source>Reactive energy L-</source>
        <translation>Реактивна енергія L-</translation>
    </message>
    <message>
        <source>Reactive energy C+</source>
        <translation>Реактивна енергія C+</translation>
    </message>
    <message>
        <source>TDD</source>
        <translation>TDD</translation>
    </message>
    <message>
        <source>Positive active power</source>
        <translation>Додатна активна потужність</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CpcTariffMultiZone</name>
    <message>
        <source>Caution! There has been conflict zones %1 period %2 to %3 the days of the week : %4</source>
        <translation>Увага! Виявлено конфлікт зон %1 у період з %2 до %3 у дні тижня: %4</translation>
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
        <translation>Усі</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgAggregationCheckPrivate</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Instantaneous</source>
        <translation>Миттєве</translation>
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
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgColorSelector</name>
    <message>
        <source>Select color</source>
        <translation>Вибрати колір</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenu</name>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Потужність і енергія</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Інтергармоніки</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>Configuration No. 1</source>
        <translation>Конфігурація № 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Конфігурація № 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Конфігурація № 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Конфігурація № 4</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste (Configuration No. %1)</source>
        <translation>Вставити (конфігурація № %1)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>The settings of Configuration No. %1 could not be copied.</source>
        <translation>Не вдалося скопіювати налаштування конфігурації № %1.</translation>
    </message>
    <message>
        <source>The copied settings could not be pasted onto Configuration No. %1.</source>
        <translation>Не вдалося вставити скопійовані налаштування в конфігурацію № %1.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgConfigurationMenuAnalysis</name>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Power and energy</source>
        <translation>Потужність і енергія</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Інтергармоніки</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Аналізатор</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Налаштування реєстрації</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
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
        <translation>Час: %1%2
Напруга: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Попередня точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Наступна точка</translation>
    </message>
    <message>
        <source>Add point</source>
        <translation>Додати точку</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Видалити точку</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Тип з'єднання</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Ступінчасте</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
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
        <translation>Сигнал: %1%2
Поріг: %3%4</translation>
    </message>
    <message>
        <source>Previous point</source>
        <translation>Попередня точка</translation>
    </message>
    <message>
        <source>Next point</source>
        <translation>Наступна точка</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Grouped</source>
        <translation>Згруповані</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Окремо</translation>
    </message>
    <message>
        <source>[DEVEL] All</source>
        <translation>[DEVEL] Усі</translation>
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
        <translation>Значення/тривалість</translation>
    </message>
    <message>
        <source>ANSI/CBEMA</source>
        <translation>ANSI/CBEMA</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Осцилограма</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Звіт користувача</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgHistoryRange</name>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 доба</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 тиждень</translation>
    </message>
    <message>
        <source>weeks: %1 </source>
        <translation>тижнів: %1 </translation>
    </message>
    <message>
        <source>days: %1 </source>
        <translation>діб: %1 </translation>
    </message>
    <message>
        <source>time: %1 </source>
        <translation>час: %1 </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgMemoryAllocation</name>
    <message>
        <source>Configuration point memory allocation</source>
        <translation>Розподіл пам'яті між конфігураціями точок</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Усього:</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Доступно:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Вільно:</translation>
    </message>
    <message>
        <source>Configuration
No.</source>
        <translation>Конфігурація
№</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Розподіл пам'яті</translation>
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
        <translation>Скасувати</translation>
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
        <translation>Вільно</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgStatusBar</name>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Analyzer:</source>
        <translation>Аналізатор:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>local</source>
        <translation>місцевий</translation>
    </message>
    <message>
        <source>Time data: </source>
        <translation>Час даних: </translation>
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
        <translation>%1 тарифна зона</translation>
    </message>
    <message>
        <source>%1 billing zones</source>
        <translation>Тарифних зон: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorDate</name>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Resumption</source>
        <translation>Відновлення</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скидання</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам'ять</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Акумулятор</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTimelineSelectorMenu</name>
    <message>
        <source>Configuration No. %1</source>
        <translation>Конфігурація № %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgTwix</name>
    <message>
        <source>Receive settings</source>
        <translation>Отримати налаштування</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Send all
configurations</source>
        <translation>Надіслати всі
конфігурації</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Send selected
configuration</source>
        <translation>Надіслати вибрану
конфігурацію</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Аналізатор</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локально</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgVScale</name>
    <message>
        <source>Largest zoom</source>
        <translation>Макс. збільшення</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Whole view</source>
        <translation>Увесь вигляд</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgeViewport</name>
    <message>
        <source>Marker: %1</source>
        <translation>Маркер: %1</translation>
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
        <translation>Вільний маркер</translation>
    </message>
    <message>
        <source>Comparison Mode</source>
        <translation>Режим порівняння</translation>
    </message>
    <message>
        <source>Hide First Harmonic</source>
        <translation>Приховати першу гармоніку</translation>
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
        <translation>Окремі графіки</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>Тип кривої</translation>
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
        <translation>Повернути ліворуч</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Повернути праворуч</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrGraphDetailsPrivate</name>
    <message>
        <source>Event data</source>
        <translation>Дані події</translation>
    </message>
    <message>
        <source>Graph data</source>
        <translation>Дані графіка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Time span / Event span</source>
        <translation>Проміжок часу / тривалість події</translation>
    </message>
    <message>
        <source>Time span</source>
        <translation>Проміжок часу</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кінець</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrMarkerContainer</name>
    <message>
        <source>Difference 1-2</source>
        <translation>Різниця 1-2</translation>
    </message>
    <message>
        <source>Difference 2-3</source>
        <translation>Різниця 2-3</translation>
    </message>
    <message>
        <source>Difference 1-3</source>
        <translation>Різниця 1-3</translation>
    </message>
    <message>
        <source>Value %1: </source>
        <translation>Значення %1: </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifier</name>
    <message>
        <source>Graph scale sets</source>
        <translation>Набори масштабів графіка</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Мінімум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrRangeModifierPrivate</name>
    <message>
        <source>Set</source>
        <translation>Встановити</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwgrVerticalRangeChoice</name>
    <message>
        <source>Set scale</source>
        <translation>Задати масштаб</translation>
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
        <translation>Додати</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Alt+Return</source>
        <translation>Alt+Return</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Connect selected</source>
        <translation>Підключити вибраний</translation>
    </message>
    <message>
        <source>Connect selected </source>
        <translation>Підключити вибраний </translation>
    </message>
    <message>
        <source>Ctrl+Shift+Return</source>
        <translation>Ctrl+Shift+Return</translation>
    </message>
    <message>
        <source>Certificate of Calibration</source>
        <translation>Свідоцтво про калібрування</translation>
    </message>
    <message>
        <source>Validity period:</source>
        <translation>Термін дії:</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 місяців</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 місяців</translation>
    </message>
    <message>
        <source>18 months</source>
        <translation>18 місяців</translation>
    </message>
    <message>
        <source>24 months</source>
        <translation>24 місяці</translation>
    </message>
    <message>
        <source>Remind before:</source>
        <translation>Нагадати за:</translation>
    </message>
    <message>
        <source>week</source>
        <translation>тиждень</translation>
    </message>
    <message>
        <source>two weeks</source>
        <translation>два тижні</translation>
    </message>
    <message>
        <source>month</source>
        <translation>місяць</translation>
    </message>
    <message>
        <source>Registered devices</source>
        <translation>Зареєстровані пристрої</translation>
    </message>
    <message>
        <source>The analyzer database could not be saved: the change is lost when the program ends.</source>
        <translation>Не вдалося зберегти базу аналізаторів: зміну буде втрачено після завершення програми.</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель інструментів</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSettings</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Розподіл пам'яті</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Синхронізація GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiAnalyzerSimple</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
    <message>
        <source>GPS synchronization</source>
        <translation>Синхронізація GPS</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiConfiguration</name>
    <message>
        <source>Main settings</source>
        <translation>Основні налаштування</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Налаштування реєстрації</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим реального часу</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Налаштування кольорів</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Аналіз даних</translation>
    </message>
    <message>
        <source>Report settings</source>
        <translation>Налаштування звіту</translation>
    </message>
    <message>
        <source>Media settings</source>
        <translation>Налаштування каналів зв'язку</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Заводські</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>AppConfigScreen</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель інструментів</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiCurrentSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiHarmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додаткові</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiInterharmonicsSettings</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Control Signals</source>
        <translation>Сигнали керування</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPointSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додаткові</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Реєстрація</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiPowerSettings</name>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додаткові</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергія</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReport50160</name>
    <message>
        <source>Report according to standard</source>
        <translation>Звіт відповідно до стандарту</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportEnergyCost</name>
    <message>
        <source>Report energy cost calculator</source>
        <translation>Калькулятор вартості енергії для звіту</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportSummarize</name>
    <message>
        <source>Table Summary</source>
        <translation>Табличне зведення</translation>
    </message>
    <message>
        <source>Number of parameters:</source>
        <translation>Кількість параметрів:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiReportUser</name>
    <message>
        <source>Report</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Included data </source>
        <translation>Включені дані </translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Від:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Проміжок:</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Звіт користувача</translation>
    </message>
    <message>
        <source>Number of samples:</source>
        <translation>Кількість вибірок:</translation>
    </message>
    <message>
        <source>Number of measurements:</source>
        <translation>Кількість вимірювань:</translation>
    </message>
    <message>
        <source>Number of events:</source>
        <translation>Кількість подій:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStandardSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiStatus</name>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Recording running</source>
        <translation>Триває реєстрація</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Реєстрацію зупинено</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ПОЧАТОК</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>КІНЕЦЬ</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ЧАС</translation>
    </message>
    <message>
        <source> (%1 used)</source>
        <translation> (використано %1)</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Доступна пам'ять для
конфігурації №</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No. %1</source>
        <translation>Доступна пам'ять для
конфігурації № %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwiVoltageSettings</name>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додаткові</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmAnalysisGeneralContextMenu</name>
    <message>
        <source>Column width auto-adjustment</source>
        <translation>Автоматичне підлаштування ширини стовпців</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwmMeasurmentsPreviewContextMenu</name>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableHarmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Значення гармонік</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableInterharmonics</name>
    <message>
        <source>Harmonic values</source>
        <translation>Значення гармонік</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwpTableMeasurements</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергія</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Коефіцієнт</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несиметрія</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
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
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>cos(φ)</source>
        <translation>cos(φ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalysis</name>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Analysis %1[%2] %3 %4</source>
        <translation>Аналіз %1[%2] %3 %4</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Конфігурація №</translation>
    </message>
    <message>
        <source>These screenshots could not be saved in %1:</source>
        <translation>Не вдалося зберегти ці знімки екрана в %1:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerBase</name>
    <message>
        <source>Analyzer database</source>
        <translation>База аналізаторів</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsAnalyzerSettings</name>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Налаштування аналізатора</translation>
    </message>
    <message>
        <source>Time and
Security</source>
        <translation>Час і
безпека</translation>
    </message>
    <message>
        <source>Probes
Phase</source>
        <translation>Фази
датчиків</translation>
    </message>
    <message>
        <source>Wireless
Communication</source>
        <translation>Бездротовий
зв'язок</translation>
    </message>
    <message>
        <source>Serial
Communication</source>
        <translation>Послідовний
зв'язок</translation>
    </message>
    <message>
        <source>Additional
Settings</source>
        <translation>Додаткові
налаштування</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsConfig</name>
    <message>
        <source>Program settings</source>
        <translation>Налаштування програми</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Осцилограми</translation>
    </message>
    <message>
        <source>Timeplots</source>
        <translation>Часові графіки</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Векторні діаграми</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Інтергармоніки</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Конфігурація №</translation>
    </message>
    <message>
        <source>Configuration No. %1</source>
        <translation>Конфігурація № %1</translation>
    </message>
    <message>
        <source>Live mode: %1</source>
        <translation>Режим реального часу: %1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsMain</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Vantrel-manual-GB.pdf</source>
        <translation>Vantrel-manual-GB.pdf</translation>
    </message>
    <message>
        <source>The manual was not found:</source>
        <translation>Посібник не знайдено:</translation>
    </message>
    <message>
        <source>The manual could not be opened:</source>
        <translation>Не вдалося відкрити посібник:</translation>
    </message>
    <message>
        <source>Standard settings update</source>
        <translation>Оновлення налаштувань стандартів</translation>
    </message>
    <message>
        <source>Updated default standard settings:</source>
        <translation>Оновлені типові налаштування стандартів:</translation>
    </message>
    <message>
        <source>Cannot access firmware directory</source>
        <translation>Немає доступу до папки мікропрограм</translation>
    </message>
    <message>
        <source>ONLINE_UPDATES</source>
        <translation>Онлайн-оновлення</translation>
    </message>
    <message>
        <source>UPDATE_NOT_NEEDED</source>
        <translation>У вас уже встановлено найновішу версію програми.</translation>
    </message>
    <message>
        <source>UPDATE_FAILED</source>
        <translation>Не вдалося оновити програму.</translation>
    </message>
    <message>
        <source>UPDATE_NOT_CONNECTED</source>
        <translation>Не вдалося зв'язатися із сервером оновлень. Перевірте підключення до Інтернету.</translation>
    </message>
    <message>
        <source>The advanced recording settings are not saved.</source>
        <translation>Розширені налаштування реєстрації не збережено.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsPlot</name>
    <message>
        <source>Plot</source>
        <translation>Графік</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsRecordingSettings</name>
    <message>
        <source>Advanced recording settings [%1]%2</source>
        <translation>Розширені налаштування реєстрації [%1]%2</translation>
    </message>
    <message>
        <source>Advanced recording settings%1</source>
        <translation>Розширені налаштування реєстрації%1</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsReport</name>
    <message>
        <source>Report</source>
        <translation>Звіт</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwsStatus</name>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalysis</name>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>The analysis could not be saved as %1.</source>
        <translation>Не вдалося зберегти аналіз як %1.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerGps</name>
    <message>
        <source>Time resynchronisation threshold</source>
        <translation>Поріг повторної синхронізації часу</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Resynchronisation factor</source>
        <translation>Коефіцієнт повторної синхронізації</translation>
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
        <translation>Розподіл</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvAnalyzerType</name>
    <message>
        <source>S/N: %1</source>
        <translation>S/N: %1</translation>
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
        <translation>Конфігурація №</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Використання пам'яті</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Delete data after reading</source>
        <translation>Видалити дані після зчитування</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Зчитати дані</translation>
    </message>
    <message>
        <source>Note: 
Some functions in simulators are presented in considerable simplifications. 
The check boxes above are fully configurable only if you are connected to a real power quality analyzer. 
In simulator mode measurement points will be downloaded all together.</source>
        <translation>Примітка: 
Деякі функції в симуляторах представлено зі значними спрощеннями. 
Наведені вище прапорці повністю налаштовуються лише під час підключення до реального аналізатора якості електроенергії. 
У режимі симулятора точки вимірювання завантажуються всі разом.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvGeneralPreview</name>
    <message>
        <source>Write time:</source>
        <translation>Час запису:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Джерело:</translation>
    </message>
    <message>
        <source>Waveform: </source>
        <translation>Осцилограма: </translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Begin:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Період:</translation>
    </message>
    <message>
        <source>Threshold value:</source>
        <translation>Значення порогу:</translation>
    </message>
    <message>
        <source>Extreme value:</source>
        <translation>Екстремальне значення:</translation>
    </message>
    <message>
        <source>Average value:</source>
        <translation>Середнє значення:</translation>
    </message>
    <message>
        <source>Event type: </source>
        <translation>Тип події: </translation>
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
        <translation>Коефіцієнти</translation>
    </message>
    <message>
        <source>Hide first harmonic</source>
        <translation>Приховати першу гармоніку</translation>
    </message>
    <message>
        <source>Alt+Shift+1</source>
        <translation>Alt+Shift+1</translation>
    </message>
    <message>
        <source>Voltage limits</source>
        <translation>Межі напруги</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Hold first harmonic</source>
        <translation>Утримувати першу гармоніку</translation>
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
        <translation>THD струму</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Амплітуди гармонік струму</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Межі амплітуд гармонік (відносно основної складової)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Межі амплітуд гармонік</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Макс. [A]</translation>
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
        <translation>THD напруги</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Амплітуди гармонік напруги</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Межі амплітуд гармонік (відносно основної складової)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Межі амплітуд гармонік</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Макс. [V]</translation>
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
        <translation>Виявлено порожні файли.</translation>
    </message>
    <message>
        <source>Invalid data records detected (%1%2).</source>
        <translation>Виявлено недійсні записи даних (%1%2).</translation>
    </message>
    <message>
        <source>Press OK button to skip invalid data and proceed to data analysis.</source>
        <translation>Натисніть OK, щоб пропустити недійсні дані й перейти до аналізу даних.</translation>
    </message>
    <message>
        <source>%1 aggregate records of %2 bytes do not match the lengths the recording's settings give (%3): their values were not imported.</source>
        <translation>%1 записів агрегування довжиною %2 байт не відповідають довжинам, заданим налаштуваннями реєстрації (%3): їхні значення не імпортовано.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvImportVtl10</name>
    <message>
        <source>Importing data from legacy file format</source>
        <translation>Імпорт даних зі старого формату файлів</translation>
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
        <translation>TID струму</translation>
    </message>
    <message>
        <source>Current interharmonics amplitudes</source>
        <translation>Амплітуди інтергармонік струму</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Межі амплітуд інтергармонік (відносно основної складової)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Межі амплітуд інтергармонік</translation>
    </message>
    <message>
        <source>Max [A]</source>
        <translation>Макс. [A]</translation>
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
        <translation>TID напруги</translation>
    </message>
    <message>
        <source>Voltage interharmonics amplitudes</source>
        <translation>Амплітуди інтергармонік напруги</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits (relative to the fundamental)</source>
        <translation>Межі амплітуд інтергармонік (відносно основної складової)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Межі амплітуд інтергармонік</translation>
    </message>
    <message>
        <source>Max [V]</source>
        <translation>Макс. [V]</translation>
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
        <translation>Конфігурація параметрів</translation>
    </message>
    <message>
        <source>THD relative to</source>
        <translation>THD відносно</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Основна складова</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Energy display</source>
        <translation>Відображення енергії</translation>
    </message>
    <message>
        <source>Total energy</source>
        <translation>Загальна енергія</translation>
    </message>
    <message>
        <source>Session energy</source>
        <translation>Енергія сеансу</translation>
    </message>
    <message>
        <source>Energy cost calculator</source>
        <translation>Калькулятор вартості енергії</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>Auto (%1) A</source>
        <translation>Авто (%1) A</translation>
    </message>
    <message>
        <source>Time plot</source>
        <translation>Часовий графік</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Інтергармоніки</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Report according to standard</source>
        <translation>Звіт відповідно до стандарту</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>CSV report</source>
        <translation>Звіт CSV</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>User report</source>
        <translation>Звіт користувача</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Energy cost report</source>
        <translation>Звіт про вартість енергії</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Quick summary</source>
        <translation>Швидке зведення</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Осцилограма</translation>
    </message>
    <message>
        <source>Graphical Summary</source>
        <translation>Графічне зведення</translation>
    </message>
    <message>
        <source>Not enough data.</source>
        <translation>Недостатньо даних.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReport50160</name>
    <message>
        <source>Values of limits not specified in the regulation have been adopted from the regulation for medium voltages.</source>
        <translation>Граничні значення, не визначені в нормативному документі, прийнято з нормативного документа для середніх напруг.</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvMeasurementsPreviewReportUser</name>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не вдалося зберегти звіт як %1.</translation>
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
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>CANNOT_DETERMINE</source>
        <translation>Неможливо визначити</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>INCORRECT</source>
        <translation>Неправильно</translation>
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
        <translation>Частота</translation>
    </message>
    <message>
        <source>Probes setup</source>
        <translation>Налаштування датчиків</translation>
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
        <translation>Перетворювачі струму</translation>
    </message>
    <message>
        <source>Voltage transducers</source>
        <translation>Перетворювачі напруги</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source> max = </source>
        <translation> макс. = </translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvPointAdditional</name>
    <message>
        <source>Waveforms</source>
        <translation>Осцилограми</translation>
    </message>
    <message>
        <source>RMS 1/2</source>
        <translation>RMS 1/2</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Час реєстрації:</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Час передзапуску:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Log external temperature</source>
        <translation>Реєструвати зовнішню температуру</translation>
    </message>
    <message>
        <source>Control signals</source>
        <translation>Сигнали керування</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrieval</name>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Зчитати дані</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvR57DataRetrievalScreen</name>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Read data</source>
        <translation>Зчитати дані</translation>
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
        <translation>Не вдалося зберегти запис як %1.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasAdditional</name>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Нагрівач</translation>
    </message>
    <message>
        <source>Heater enabled</source>
        <translation>Нагрівач увімкнено</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasClamps</name>
    <message>
        <source>Probes setup</source>
        <translation>Налаштування датчиків</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Інвертовано</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>(Auto)</source>
        <translation>(Авто)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>(from settings)</source>
        <translation>(з налаштувань)</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasSerial</name>
    <message>
        <source>Parity:</source>
        <translation>Парність:</translation>
    </message>
    <message>
        <source>Baudrates:</source>
        <translation>Швидкості:</translation>
    </message>
    <message>
        <source>Flow control:</source>
        <translation>Керування потоком:</translation>
    </message>
    <message>
        <source>Stop bits:</source>
        <translation>Стопові біти:</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Парна</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Непарна</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Апаратне</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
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
        <translation>Сигнал GPS</translation>
    </message>
    <message>
        <source>NO SIGNAL</source>
        <translation>НЕМАЄ СИГНАЛУ</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата й час</translation>
    </message>
    <message>
        <source>Date and time in analyzer:</source>
        <translation>Дата й час в аналізаторі:</translation>
    </message>
    <message>
        <source>Time zone in analyzer:</source>
        <translation>Часовий пояс в аналізаторі:</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>DST</translation>
    </message>
    <message>
        <source>Date and time in PC:</source>
        <translation>Дата й час на ПК:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>Налаштування безпеки</translation>
    </message>
    <message>
        <source>Keyboard lock</source>
        <translation>Блокування клавіатури</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Anti-theft function</source>
        <translation>Функція захисту від крадіжки</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Режим сну</translation>
    </message>
    <message>
        <source>Edit keyboard lock</source>
        <translation>Змінити блокування клавіатури</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Keyboard code mismatch</source>
        <translation>Коди клавіатури не збігаються</translation>
    </message>
    <message>
        <source>Invalid keyboard code</source>
        <translation>Недійсний код клавіатури</translation>
    </message>
    <message>
        <source>YES (%1%2%3)</source>
        <translation>ТАК (%1%2%3)</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwvasWireless</name>
    <message>
        <source>Wireless modules</source>
        <translation>Бездротові модулі</translation>
    </message>
    <message>
        <source>SMS Alerts</source>
        <translation>SMS-сповіщення</translation>
    </message>
    <message>
        <source>XR-9 Communication enabled</source>
        <translation>Зв'язок XR-9 увімкнено</translation>
    </message>
    <message>
        <source>GSM Communication enabled</source>
        <translation>Зв'язок GSM увімкнено</translation>
    </message>
    <message>
        <source>WiFi Communication enabled</source>
        <translation>Зв'язок WiFi увімкнено</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15CwwHarmonics</name>
    <message>
        <source>Voltage, current</source>
        <translation>Напруга, струм</translation>
    </message>
    <message>
        <source>Harmonics power</source>
        <translation>Потужність гармонік</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>THD and harmonics
values relative to</source>
        <translation>THD і значення гармонік
відносно</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Основна складова</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Harmonics values unit</source>
        <translation>Одиниця значень гармонік</translation>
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
        <translation>Параметри</translation>
    </message>
    <message>
        <source>TID and interharmonics
values relative to</source>
        <translation>TID і значення інтергармонік
відносно</translation>
    </message>
    <message>
        <source>Fundamental</source>
        <translation>Основна складова</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Interharmonics values unit</source>
        <translation>Одиниця значень інтергармонік</translation>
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
        <translation>Напруги</translation>
    </message>
    <message>
        <source>Voltages and currents</source>
        <translation>Напруги і струми</translation>
    </message>
    <message>
        <source>Powers</source>
        <translation>Потужності</translation>
    </message>
    <message>
        <source>Powers and harmonics</source>
        <translation>Потужності і гармоніки</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IegProgress</name>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Збереження</translation>
    </message>
    <message>
        <source>Generating</source>
        <translation>Створення</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Форматування</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Listing recordings</source>
        <translation>Отримання списку записів</translation>
    </message>
    <message>
        <source>TDD calculation</source>
        <translation>Обчислення TDD</translation>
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
        <translation>послідовний порт</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>карта SD</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>не визначено</translation>
    </message>
    <message>
        <source>error</source>
        <translation>помилка</translation>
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
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не вдалося зберегти звіт як %1.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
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
        <translation>Друк</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Панель інструментів</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvHarmonicsInterharmonics</name>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>THD calculated from</source>
        <translation>THD обчислюється з</translation>
    </message>
    <message>
        <source>Current TDD</source>
        <translation>TDD струму</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>50 harmonics</source>
        <translation>50 гармонік</translation>
    </message>
    <message>
        <source>40 harmonics</source>
        <translation>40 гармонік</translation>
    </message>
    <message>
        <source>Max [%]</source>
        <translation>Макс. [%]</translation>
    </message>
</context>
<context>
    <name>Vtl15::Vtl15IwvLivemode</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Set scale according to nominal</source>
        <translation>Масштаб за номінальним значенням</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Set scale automatically</source>
        <translation>Автоматичний масштаб</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Set scale according to probes range</source>
        <translation>Масштаб за діапазоном датчиків</translation>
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
        <translation>ВЕБСАЙТ</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>ЕЛ. ПОШТА</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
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
        <translation>Вибрані події</translation>
    </message>
</context>
<context>
    <name>Vtl15CdeEraseData</name>
    <message>
        <source>Remove data</source>
        <translation>Видалити дані</translation>
    </message>
    <message>
        <source>Format card</source>
        <translation>Форматувати карту</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Configuration No.</source>
        <translation>Конфігурація №</translation>
    </message>
    <message>
        <source>Memory space utilization</source>
        <translation>Використання пам'яті</translation>
    </message>
    <message>
        <source>Data size</source>
        <translation>Обсяг даних</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Видалення даних</translation>
    </message>
    <message>
        <source>Card formatting</source>
        <translation>Форматування карти</translation>
    </message>
    <message>
        <source>Card formatting in progress. Please wait.</source>
        <translation>Триває форматування карти. Зачекайте.</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysis</name>
    <message>
        <source>Graph colors</source>
        <translation>Кольори графіків</translation>
    </message>
    <message>
        <source>General colors</source>
        <translation>Загальні кольори</translation>
    </message>
    <message>
        <source>Measurements colors</source>
        <translation>Кольори вимірювань</translation>
    </message>
    <message>
        <source>Events colors</source>
        <translation>Кольори подій</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Товщина лінії</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Коефіцієнт амплітуди напруги</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Коефіцієнт амплітуди струму</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активна потужність</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивна потужність</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Повна потужність</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Потужність спотворення</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коефіцієнт потужності</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Активна енергія</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Реактивна енергія</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Повна енергія</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Гармоніки напруги</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоніки струму</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Фазові кути між гармоніками напруги і струму</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активна потужність гармонік</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивна потужність гармонік</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Постійна складова напруги</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Постійна складова струму</translation>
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
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Несиметрія напруги і симетричні складові</translation>
    </message>
    <message>
        <source>Current unbalance and symetrucal components</source>
        <translation>Несиметрія струму і симетричні складові</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Короткочасна доза флікера Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Довгочасна доза флікера Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Color settings</source>
        <translation>Налаштування кольорів</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisEvents</name>
    <message>
        <source>Swells</source>
        <translation>Перенапруги</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провали</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Переривання</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Коефіцієнт амплітуди напруги</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Несиметрія напруги</translation>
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
        <translation>Частота</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Коефіцієнт амплітуди струму</translation>
    </message>
    <message>
        <source>Current unbalance</source>
        <translation>Несиметрія струму</translation>
    </message>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коефіцієнт потужності</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активна потужність</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивна потужність</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Повна потужність</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Потужність спотворення</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Активна енергія</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Реактивна енергія</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Повна енергія</translation>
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
        <translation>Гармоніки напруги</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоніки струму</translation>
    </message>
    <message>
        <source>Rapid voltage changes</source>
        <translation>Швидкі зміни напруги</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisGeneral</name>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Waveforms</source>
        <translation>Осцилограми</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisMeasurements</name>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Select color</source>
        <translation>Вибрати колір</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfAnalysisPlot</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Voltage crest factor</source>
        <translation>Коефіцієнт амплітуди напруги</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Current crest factor</source>
        <translation>Коефіцієнт амплітуди струму</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Active power</source>
        <translation>Активна потужність</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивна потужність</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Повна потужність</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Потужність спотворення</translation>
    </message>
    <message>
        <source>Power factor</source>
        <translation>Коефіцієнт потужності</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Active energy</source>
        <translation>Активна енергія</translation>
    </message>
    <message>
        <source>Reactive energy</source>
        <translation>Реактивна енергія</translation>
    </message>
    <message>
        <source>Apparent energy</source>
        <translation>Повна енергія</translation>
    </message>
    <message>
        <source>Voltage harmonics</source>
        <translation>Гармоніки напруги</translation>
    </message>
    <message>
        <source>Current harmonics</source>
        <translation>Гармоніки струму</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Фазові кути між гармоніками напруги і струму</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активна потужність гармонік</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивна потужність гармонік</translation>
    </message>
    <message>
        <source>Voltage DC component</source>
        <translation>Постійна складова напруги</translation>
    </message>
    <message>
        <source>Current DC component</source>
        <translation>Постійна складова струму</translation>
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
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Voltage unbalance and symetrical components</source>
        <translation>Несиметрія напруги і симетричні складові</translation>
    </message>
    <message>
        <source>Current unbalance and symetrical components</source>
        <translation>Несиметрія струму і симетричні складові</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Короткочасна доза флікера Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Довгочасна доза флікера Plt</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculator</name>
    <message>
        <source>Currency symbol</source>
        <translation>Символ валюти</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>Скорочення</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorAnnual</name>
    <message>
        <source>Annual rates</source>
        <translation>Річні тарифи</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorMultiZone</name>
    <message>
        <source>Settings Conflicts</source>
        <translation>Конфлікти налаштувань</translation>
    </message>
    <message>
        <source>Multi-zone rate</source>
        <translation>Багатозонний тариф</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfEnergyCostCalculatorSingleZone</name>
    <message>
        <source>Single-zone rate</source>
        <translation>Однозонний тариф</translation>
    </message>
    <message>
        <source>Tariff name</source>
        <translation>Назва тарифу</translation>
    </message>
    <message>
        <source>Billing zones</source>
        <translation>Тарифні зони</translation>
    </message>
    <message>
        <source>Mon-Sun 01.01-31.12</source>
        <translation>Пн-Нд 01.01-31.12</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfHarmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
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
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активна потужність гармонік</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивна потужність гармонік</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Видимість</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активність</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfInterharmonics</name>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Видимість</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активність</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfLiveMode</name>
    <message>
        <source>Waveforms</source>
        <translation>Осцилограми</translation>
    </message>
    <message>
        <source>Time plots</source>
        <translation>Часові графіки</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Векторна діаграма</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Інтергармоніки</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим реального часу</translation>
    </message>
    <message>
        <source>Live mode settings</source>
        <translation>Режим реального часу</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfMeasurements</name>
    <message>
        <source>Visible</source>
        <translation>Видимий</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергія</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Коефіцієнти</translation>
    </message>
    <message>
        <source>Unbalance</source>
        <translation>Несиметрія</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимість</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfNormDefault</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Default standard selection</source>
        <translation>Вибір типового стандарту</translation>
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
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Phasors</source>
        <translation>Векторні діаграми</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимість</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettings</name>
    <message>
        <source>Recording default settings</source>
        <translation>Типові налаштування реєстрації</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfSettingsAnalyzer</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
    <message>
        <source>From file</source>
        <translation>З файлу</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>Шлях до файлу</translation>
    </message>
</context>
<context>
    <name>Vtl15CdfTimeplot</name>
    <message>
        <source>Timeplot</source>
        <translation>Часовий графік</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимість</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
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
        <translation>Осцилограми</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимість</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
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
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сітка</translation>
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
        <translation>&gt; 100 років</translation>
    </message>
    <message>
        <source>%1y </source>
        <translation>%1р </translation>
    </message>
    <message>
        <source>%1M </source>
        <translation>%1міс </translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffFormater</name>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П'ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неділя</translation>
    </message>
    <message>
        <source>Morning peak tariff</source>
        <translation>Тариф ранкового піку</translation>
    </message>
    <message>
        <source>Evening peak tariff</source>
        <translation>Тариф вечірнього піку</translation>
    </message>
    <message>
        <source>Off-peak/night tariff</source>
        <translation>Позапіковий/нічний тариф</translation>
    </message>
    <message>
        <source>Hour rate</source>
        <translation>Погодинний тариф</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Січень</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Лютий</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Березень</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Квітень</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Травень</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Червень</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Липень</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Серпень</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Вересень</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Жовтень</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Листопад</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Грудень</translation>
    </message>
</context>
<context>
    <name>Vtl15CetfTariffsCurrencyFormater</name>
    <message>
        <source>thous.</source>
        <translation>тис.</translation>
    </message>
    <message>
        <source>mln</source>
        <translation>млн</translation>
    </message>
    <message>
        <source>bl</source>
        <translation>млрд</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Вартість %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmgrVerticalCommonRange</name>
    <message>
        <source>All %1</source>
        <translation>Усі %1</translation>
    </message>
</context>
<context>
    <name>Vtl15CmxnDefaultModel</name>
    <message>
        <source>Set
as default</source>
        <translation>Зробити
типовим</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регіон</translation>
    </message>
    <message>
        <source>Restore
default
values</source>
        <translation>Відновити
типові
значення</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Назва стандарту</translation>
    </message>
    <message>
        <source>RESTORE</source>
        <translation>Відновити</translation>
    </message>
</context>
<context>
    <name>Vtl15CplStatusData</name>
    <message>
        <source>Unknown state</source>
        <translation>Невідомий стан</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Реєстрацію зупинено</translation>
    </message>
    <message>
        <source>Logging in progress</source>
        <translation>Триває реєстрація</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Форматування</translation>
    </message>
    <message>
        <source>No memory card</source>
        <translation>Немає карти пам'яті</translation>
    </message>
    <message>
        <source>Memory card failure</source>
        <translation>Несправність карти пам'яті</translation>
    </message>
    <message>
        <source>Waiting for PIN</source>
        <translation>Очікування PIN</translation>
    </message>
    <message>
        <source>Update in progress</source>
        <translation>Триває оновлення</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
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
        <translation>Відомості про подію</translation>
    </message>
    <message>
        <source>Set as marker in events</source>
        <translation>Установити як маркер у подіях</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgArrow</name>
    <message>
        <source>Select event or waveform</source>
        <translation>Виберіть подію або осцилограму</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgBook</name>
    <message>
        <source>No data to view</source>
        <translation>Немає даних для перегляду</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignals</name>
    <message>
        <source>Control signals</source>
        <translation>Сигнали керування</translation>
    </message>
    <message>
        <source>Recording time:</source>
        <translation>Час реєстрації:</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgControlSignalsBox</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgCurveEditorBar</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Reset plot</source>
        <translation>Скинути графік</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalScreenTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Вибрані події</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDataRetrievalTableModel</name>
    <message>
        <source>Selected events</source>
        <translation>Вибрані події</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDateTimeInterval</name>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Кінець</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Проміжок</translation>
    </message>
    <message>
        <source>Estimated memory usage</source>
        <translation>Орієнтовне використання пам'яті</translation>
    </message>
    <message>
        <source>Total time span</source>
        <translation>Загальний проміжок часу</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgDayAndMonthFromTo</name>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewPage</name>
    <message>
        <source>Show polyphase events</source>
        <translation>Показувати багатофазні події</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgEventsPreviewToolbox</name>
    <message>
        <source>Reports and plots</source>
        <translation>Звіти й графіки</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Звіти</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графіки</translation>
    </message>
    <message>
        <source>Open in new window</source>
        <translation>Відкрити в новому вікні</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgHistorySelector</name>
    <message>
        <source>Analysis results</source>
        <translation>Результати аналізу</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальне</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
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
        <translation>Пн-Нд</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffCalculatorTable</name>
    <message>
        <source>Tariff calculator</source>
        <translation>Тарифний калькулятор</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Consumption in session</source>
        <translation>Споживання за сеанс</translation>
    </message>
    <message>
        <source>Cost in session</source>
        <translation>Вартість за сеанс</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTariffEditWithName</name>
    <message>
        <source>Tariff name</source>
        <translation>Назва тарифу</translation>
    </message>
    <message>
        <source>Number of billing zones</source>
        <translation>Кількість тарифних зон</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTimeFromTo</name>
    <message>
        <source>Morning peak</source>
        <translation>Ранковий пік</translation>
    </message>
    <message>
        <source>Evening peak</source>
        <translation>Вечірній пік</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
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
        <translation>Конфігурація № 1</translation>
    </message>
    <message>
        <source>Configuration No. 2</source>
        <translation>Конфігурація № 2</translation>
    </message>
    <message>
        <source>Configuration No. 3</source>
        <translation>Конфігурація № 3</translation>
    </message>
    <message>
        <source>Configuration No. 4</source>
        <translation>Конфігурація № 4</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsCharts</name>
    <message>
        <source>Recording time:</source>
        <translation>Час реєстрації:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Pretrigger time:</source>
        <translation>Час передзапуску:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwgTransientsVoltage</name>
    <message>
        <source>Transients</source>
        <translation>Перехідні процеси</translation>
    </message>
    <message>
        <source>Log events (transients)</source>
        <translation>Реєструвати події (перехідні процеси)</translation>
    </message>
    <message>
        <source>Sampling frequency</source>
        <translation>Частота дискретизації</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Threshold (V&lt;sub&gt;p-p&lt;/sub&gt;)</source>
        <translation>Поріг (V&lt;sub&gt;p-p&lt;/sub&gt;)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Log waveforms and transient charts</source>
        <translation>Реєструвати осцилограми й графіки перехідних процесів</translation>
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
        <translation>Вибір фази</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiPlot</name>
    <message>
        <source>Set mark</source>
        <translation>Поставити мітку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Export to csv</source>
        <translation>Експорт у CSV</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>The plotted lines have different numbers of samples: nothing was exported.</source>
        <translation>Лінії графіка мають різну кількість вибірок: нічого не експортовано.</translation>
    </message>
    <message>
        <source>The CSV file could not be written.</source>
        <translation>Не вдалося записати файл CSV.</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Панель інструментів</translation>
    </message>
</context>
<context>
    <name>Vtl15CwiStatus</name>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Analyzer info</source>
        <translation>Відомості про аналізатор</translation>
    </message>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Location
coordinates</source>
        <translation>Координати
розташування</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Charging state</source>
        <translation>Стан заряджання</translation>
    </message>
    <message>
        <source>Power source</source>
        <translation>Джерело живлення</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версія ПЗ</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Апаратна версія</translation>
    </message>
    <message>
        <source>Recording info</source>
        <translation>Відомості про реєстрацію</translation>
    </message>
    <message>
        <source>Analyzer status</source>
        <translation>Стан аналізатора</translation>
    </message>
    <message>
        <source>Configuration 
number</source>
        <translation>Номер 
конфігурації</translation>
    </message>
    <message>
        <source>Memory available for
Configuration No.</source>
        <translation>Доступна пам'ять для
конфігурації №</translation>
    </message>
    <message>
        <source>Estimated
recording time</source>
        <translation>Орієнтовний
час реєстрації</translation>
    </message>
    <message>
        <source>Detected events</source>
        <translation>Виявлені події</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ПОЧАТОК</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>КІНЕЦЬ</translation>
    </message>
    <message>
        <source>DURATION</source>
        <translation>ТРИВАЛІСТЬ</translation>
    </message>
    <message>
        <source>Current Configuration</source>
        <translation>Поточна конфігурація</translation>
    </message>
    <message>
        <source>Recording control</source>
        <translation>Керування реєстрацією</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Vtl15CwsMain</name>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Portuguese / Brazil</source>
        <translation>Португальська / Бразилія</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Початкове вікно</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим реального часу</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Налаштування реєстрації</translation>
    </message>
    <message>
        <source>Analyzer settings</source>
        <translation>Налаштування аналізатора</translation>
    </message>
    <message>
        <source>Data removal</source>
        <translation>Видалення даних</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Program settings</source>
        <translation>Налаштування програми</translation>
    </message>
    <message>
        <source>Analyzer database</source>
        <translation>База аналізаторів</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>On-line update</source>
        <translation>Онлайн-оновлення</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Закрити всі</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Мозаїка</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Каскад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Analyzer</source>
        <translation>Аналізатор</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Вікно</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalysis</name>
    <message>
        <source>The file could not be created there.</source>
        <translation>Не вдалося створити файл у цьому місці.</translation>
    </message>
    <message>
        <source>The analysis archive could not be read.</source>
        <translation>Не вдалося прочитати архів аналізу.</translation>
    </message>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Не вдалося повністю записати файл.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvAnalyzerType</name>
    <message>
        <source>Analyzer type</source>
        <translation>Тип аналізатора</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvControlSignalsBoxes</name>
    <message>
        <source>Control Signal UR1</source>
        <translation>Сигнал керування UR1</translation>
    </message>
    <message>
        <source>Control Signal UR2</source>
        <translation>Сигнал керування UR2</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvCurrent</name>
    <message>
        <source>Phase current</source>
        <translation>Фазний струм</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Коефіцієнт амплітуди</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components </source>
        <translation>Несиметрія і симетричні складові </translation>
    </message>
    <message>
        <source>Phase current DC</source>
        <translation>Фазний струм DC</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Реєструвати осцилограми після кожного періоду усереднення</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Період обчислення мін./макс.:</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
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
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Реєструвати осцилограми і RMS 1/2</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Реєструвати осцилограми</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvEventsPreview</name>
    <message>
        <source>Show data</source>
        <translation>Показати дані</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Маркер</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvHarmonicsAdditional</name>
    <message>
        <source>K-factor</source>
        <translation>K-фактор</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Phase angles between voltage and current harmonics</source>
        <translation>Фазові кути між гармоніками напруги і струму</translation>
    </message>
    <message>
        <source>Harmonics active power</source>
        <translation>Активна потужність гармонік</translation>
    </message>
    <message>
        <source>Harmonics reactive power</source>
        <translation>Реактивна потужність гармонік</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvImportDatabaseData</name>
    <message>
        <source>Importing data</source>
        <translation>Імпорт даних</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvMeasurementsPreview</name>
    <message>
        <source>kilo</source>
        <translation>кіло</translation>
    </message>
    <message>
        <source>mega</source>
        <translation>мега</translation>
    </message>
    <message>
        <source>giga</source>
        <translation>гіга</translation>
    </message>
    <message>
        <source>Reports and plots</source>
        <translation>Звіти й графіки</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Звіти</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графіки</translation>
    </message>
    <message>
        <source>Open in a new window</source>
        <translation>Відкрити в новому вікні</translation>
    </message>
    <message>
        <source>Show data</source>
        <translation>Показати дані</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Розгорнути все</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Згорнути все</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Show values</source>
        <translation>Показати значення</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Сер.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>Митт.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Show harmonics</source>
        <translation>Показати гармоніки</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютні</translation>
    </message>
    <message>
        <source>Relative to h01</source>
        <translation>Відносно h01</translation>
    </message>
    <message>
        <source>Relative to RMS</source>
        <translation>Відносно RMS</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Енергія</translation>
    </message>
    <message>
        <source>IL for TDD %1</source>
        <translation>IL для TDD %1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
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
        <translation>Перетворювачі напруги</translation>
    </message>
    <message>
        <source>Current transducers</source>
        <translation>Перетворювачі струму</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Configuration name</source>
        <translation>Назва конфігурації</translation>
    </message>
    <message>
        <source>Events detection hysteresis</source>
        <translation>Гістерезис виявлення подій</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Система мережі</translation>
    </message>
    <message>
        <source>Mains nominal values</source>
        <translation>Номінальні значення мережі</translation>
    </message>
    <message>
        <source>Voltage Un</source>
        <translation>Напруга Un</translation>
    </message>
    <message>
        <source>Frequency fn</source>
        <translation>Частота fn</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Triggering and averaging</source>
        <translation>Запуск і усереднення</translation>
    </message>
    <message>
        <source>Averaging period:</source>
        <translation>Період усереднення:</translation>
    </message>
    <message>
        <source>Triggering:</source>
        <translation>Запуск:</translation>
    </message>
    <message>
        <source>Scheduled logging</source>
        <translation>Реєстрація за розкладом</translation>
    </message>
    <message>
        <source>Additional measurements</source>
        <translation>Додаткові вимірювання</translation>
    </message>
    <message>
        <source>N-conductor current</source>
        <translation>Струм провідника N</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Виміряний</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Обчислений</translation>
    </message>
    <message>
        <source>N-PE voltage</source>
        <translation>Напруга N-PE</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Тип датчиків</translation>
    </message>
    <message>
        <source>max = </source>
        <translation>макс. = </translation>
    </message>
    <message>
        <source>Current limit</source>
        <translation>Межа струму</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerCoefficients</name>
    <message>
        <source>Power factor</source>
        <translation>Коефіцієнт потужності</translation>
    </message>
    <message>
        <source>tan(φ)</source>
        <translation>tan(φ)</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Max tan(φ) L+</source>
        <translation>Макс. tan(φ) L+</translation>
    </message>
    <message>
        <source>Min tan(φ) L+</source>
        <translation>Мін. tan(φ) L+</translation>
    </message>
    <message>
        <source>Max tan(φ) C- </source>
        <translation>Макс. tan(φ) C- </translation>
    </message>
    <message>
        <source>Min tan(φ) C- </source>
        <translation>Мін. tan(φ) C- </translation>
    </message>
    <message>
        <source>Max tan(φ) L-  </source>
        <translation>Макс. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Min tan(φ) L-  </source>
        <translation>Мін. tan(φ) L-  </translation>
    </message>
    <message>
        <source>Max tan(φ) C+</source>
        <translation>Макс. tan(φ) C+</translation>
    </message>
    <message>
        <source>Min tan(φ) C+</source>
        <translation>Мін. tan(φ) C+</translation>
    </message>
    <message>
        <source>tan(φ) (4-quadrant)</source>
        <translation>tan(φ) (4 квадранти)</translation>
    </message>
    <message>
        <source>Max tan(φ)</source>
        <translation>Макс. tan(φ)</translation>
    </message>
    <message>
        <source>Min tan(φ)</source>
        <translation>Мін. tan(φ)</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerEnergy</name>
    <message>
        <source>Active energy Ep</source>
        <translation>Активна енергія Ep</translation>
    </message>
    <message>
        <source>Reactive energy Eq (4-quadrant)</source>
        <translation>Реактивна енергія Eq (4 квадранти)</translation>
    </message>
    <message>
        <source>Apparent energy Es</source>
        <translation>Повна енергія Es</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Реєструвати</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>(qI)   Max EQL+</source>
        <translation>(qI)   Макс. EQL+</translation>
    </message>
    <message>
        <source>(qII)  Max EQC-</source>
        <translation>(qII)  Макс. EQC-</translation>
    </message>
    <message>
        <source>(qIII) Max EQL-</source>
        <translation>(qIII) Макс. EQL-</translation>
    </message>
    <message>
        <source>(qIV) Max EQC+</source>
        <translation>(qIV) Макс. EQC+</translation>
    </message>
    <message>
        <source>Reactive energy Eq</source>
        <translation>Реактивна енергія Eq</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvPowerPower</name>
    <message>
        <source>Reactive power calculation method</source>
        <translation>Метод обчислення реактивної потужності</translation>
    </message>
    <message>
        <source>IEEE 1459</source>
        <translation>IEEE 1459</translation>
    </message>
    <message>
        <source>Budeanu</source>
        <translation>Буденау</translation>
    </message>
    <message>
        <source>Active power P</source>
        <translation>Активна потужність P</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Реактивна потужність</translation>
    </message>
    <message>
        <source>Apparent power S</source>
        <translation>Повна потужність S</translation>
    </message>
    <message>
        <source>Distortion power</source>
        <translation>Потужність спотворення</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Reactive power Q_B</source>
        <translation>Реактивна потужність Q_B</translation>
    </message>
    <message>
        <source>Distortion power D</source>
        <translation>Потужність спотворення D</translation>
    </message>
    <message>
        <source>Reactive power Q_1</source>
        <translation>Реактивна потужність Q_1</translation>
    </message>
    <message>
        <source>Distortion power S_N</source>
        <translation>Потужність спотворення S_N</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvSettingsPreview</name>
    <message>
        <source>Settings []</source>
        <translation>Налаштування []</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardAdditional</name>
    <message>
        <source>Control Signals</source>
        <translation>Сигнали керування</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Інтервал часу</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% вимірювань</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Сигнал</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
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
        <translation>0,1</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0,5</translation>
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
        <translation>Коефіцієнт tan(φ)</translation>
    </message>
    <message>
        <source>Coefficient tan(φ) less than</source>
        <translation>Коефіцієнт tan(φ) менше ніж</translation>
    </message>
    <message>
        <source>*Note, threshold set on 0.00 value means no evaluation.</source>
        <translation>*Примітка: поріг зі значенням 0,00 означає, що оцінювання не виконується.</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) (4-quadrant)</source>
        <translation>15-хвилинний tan(φ) (4 квадранти)</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L+ (1st quarter) less than</source>
        <translation>15-хвилинний tan(φ)L+ (1-й квадрант) менше ніж</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C- (2nd quarter) greater than</source>
        <translation>15-хвилинний tan(φ)C- (2-й квадрант) більше ніж</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)L- (3rd quarter) less than</source>
        <translation>15-хвилинний tan(φ)L- (3-й квадрант) менше ніж</translation>
    </message>
    <message>
        <source>15-minutes tan(φ)C+ (4th quarter) greater than</source>
        <translation>15-хвилинний tan(φ)C+ (4-й квадрант) більше ніж</translation>
    </message>
    <message>
        <source>15-minutes coefficients</source>
        <translation>15-хвилинні коефіцієнти</translation>
    </message>
    <message>
        <source>15-minutes powers recording</source>
        <translation>Реєстрація 15-хвилинних потужностей</translation>
    </message>
    <message>
        <source>15-minutes tan(φ) recording</source>
        <translation>Реєстрація 15-хвилинного tan(φ)</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>Коефіцієнт потужності</translation>
    </message>
    <message>
        <source>10-minutes PF ≥</source>
        <translation>10-хвилинний PF ≥</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardBase</name>
    <message>
        <source>Time interval</source>
        <translation>Інтервал часу</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% вимірювань</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% вимірювань</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% вимірювань (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% вимірювань (T2)</translation>
    </message>
    <message>
        <source>Name of standard</source>
        <translation>Назва стандарту</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Період усереднення</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Основні:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Додаткові:</translation>
    </message>
    <message>
        <source>Mains frequency</source>
        <translation>Частота мережі</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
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
        <translation>Частота мережі (без синхронного підключення)</translation>
    </message>
    <message>
        <source>Slow voltage changes</source>
        <translation>Повільні зміни напруги</translation>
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
        <translation>Допуск U&lt;sub&gt;1%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Tolerance U&lt;sub&gt;99%&lt;/sub&gt;</source>
        <translation>Допуск U&lt;sub&gt;99%&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Короткочасна доза флікера Pst</translation>
    </message>
    <message>
        <source>[---]</source>
        <translation>[---]</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Довгочасна доза флікера Plt</translation>
    </message>
    <message>
        <source>Voltage unbalance U2/U1</source>
        <translation>Несиметрія напруги U2/U1</translation>
    </message>
    <message>
        <source>[%]</source>
        <translation>[%]</translation>
    </message>
    <message>
        <source>Voltage unbalance U0/U1</source>
        <translation>Несиметрія напруги U0/U1</translation>
    </message>
    <message>
        <source>Voltage unbalance</source>
        <translation>Несиметрія напруги</translation>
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
        <translation>Доза флікера</translation>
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
        <translation>Частота</translation>
    </message>
    <message>
        <source>Under extreme</source>
        <translation>Екстремально нижче</translation>
    </message>
    <message>
        <source>f &lt;</source>
        <translation>f &lt;</translation>
    </message>
    <message>
        <source>Under</source>
        <translation>Нижче</translation>
    </message>
    <message>
        <source>≤ f &lt;</source>
        <translation>≤ f &lt;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>Вище</translation>
    </message>
    <message>
        <source>Over extreme</source>
        <translation>Екстремально вище</translation>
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
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Enable logging according to:</source>
        <translation>Увімкнути реєстрацію відповідно до:</translation>
    </message>
    <message>
        <source>Averaging period</source>
        <translation>Період усереднення</translation>
    </message>
    <message>
        <source>Basic:</source>
        <translation>Основні:</translation>
    </message>
    <message>
        <source>Additional:</source>
        <translation>Додаткові:</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardEvents</name>
    <message>
        <source>Swells</source>
        <translation>Перенапруги</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>% Un</source>
        <translation>% Un</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Переривання</translation>
    </message>
    <message>
        <source>Short term/long term interruption threshold</source>
        <translation>Поріг короткого/тривалого переривання</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Transient interruption threshold</source>
        <translation>Поріг миттєвого переривання</translation>
    </message>
    <message>
        <source>i &lt;</source>
        <translation>i &lt;</translation>
    </message>
    <message>
        <source>Short term interruption threshold</source>
        <translation>Поріг короткого переривання</translation>
    </message>
    <message>
        <source>≤ i &lt;</source>
        <translation>≤ i &lt;</translation>
    </message>
    <message>
        <source>Long term interruption threshold</source>
        <translation>Поріг тривалого переривання</translation>
    </message>
    <message>
        <source>Very long term interruption threshold</source>
        <translation>Поріг дуже тривалого переривання</translation>
    </message>
    <message>
        <source>Catastrophic interruption threshold</source>
        <translation>Поріг катастрофічного переривання</translation>
    </message>
    <message>
        <source>≤ i</source>
        <translation>≤ i</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провали</translation>
    </message>
    <message>
        <source>Rapid Voltage Changes (RVC)</source>
        <translation>Швидкі зміни напруги (RVC)</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гістерезис</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardHarmonics</name>
    <message>
        <source>Time interval</source>
        <translation>Інтервал часу</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>% of measurements</source>
        <translation>% вимірювань</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% вимірювань</translation>
    </message>
    <message>
        <source>% of measurements (3 s)</source>
        <translation>% вимірювань (3 s)</translation>
    </message>
    <message>
        <source>% of measurements (10 min)</source>
        <translation>% вимірювань (10 min)</translation>
    </message>
    <message>
        <source>Harmonics amplitudes limits</source>
        <translation>Межі амплітуд гармонік</translation>
    </message>
    <message>
        <source>THD U</source>
        <translation>THD U</translation>
    </message>
    <message>
        <source>Harmonic factor</source>
        <translation>Коефіцієнт гармонік</translation>
    </message>
    <message>
        <source>+KU [%]</source>
        <translation>+KU [%]</translation>
    </message>
    <message>
        <source>% of measurements (T1)</source>
        <translation>% вимірювань (T1)</translation>
    </message>
    <message>
        <source>100% of measurements (T2)</source>
        <translation>100% вимірювань (T2)</translation>
    </message>
    <message>
        <source>Voltage harmonics amplitudes</source>
        <translation>Амплітуди гармонік напруги</translation>
    </message>
    <message>
        <source>Threshold [%]</source>
        <translation>Поріг [%]</translation>
    </message>
    <message>
        <source>THD I</source>
        <translation>THD I</translation>
    </message>
    <message>
        <source>Current harmonics amplitudes</source>
        <translation>Амплітуди гармонік струму</translation>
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
        <translation>Показати гармоніки</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Непарні</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Парні</translation>
    </message>
    <message>
        <source>7 ≤ h &lt; 11
[%]</source>
        <translation>7 ≤ h &lt; 11
[%]</translation>
    </message>
    <message>
        <source>Limits of odd harmonics</source>
        <translation>Межі непарних гармонік</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Even harmonics limits [%]: odd harmonics above *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=" vertical-align:sub;"&gt;Межі парних гармонік [%]: непарні гармоніки вище *&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Limits of odd and even harmonics</source>
        <translation>Межі непарних і парних гармонік</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Струм</translation>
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
        <translation>Амплітуди інтергармонік напруги</translation>
    </message>
    <message>
        <source>Time interval</source>
        <translation>Інтервал часу</translation>
    </message>
    <message>
        <source>100% of measurements</source>
        <translation>100% вимірювань</translation>
    </message>
    <message>
        <source>(T2)</source>
        <translation>(T2)</translation>
    </message>
    <message>
        <source>Interharmonics amplitudes limits</source>
        <translation>Межі амплітуд інтергармонік</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvStandardPreview</name>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Harmonics</source>
        <translation>Гармоніки</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Додаткові</translation>
    </message>
    <message>
        <source>Interharmonics</source>
        <translation>Інтергармоніки</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvTimelineSelector</name>
    <message>
        <source>Quick summary</source>
        <translation>Швидке зведення</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Data analysis</source>
        <translation>Аналіз даних</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>The temporary folder cannot take the recording.</source>
        <translation>Тимчасова папка не може вмістити запис.</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageAdditional</name>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Crest factor</source>
        <translation>Коефіцієнт амплітуди</translation>
    </message>
    <message>
        <source>Unbalance and symmetrical components</source>
        <translation>Несиметрія і симетричні складові</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Флікер</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін.</translation>
    </message>
    <message>
        <source>Short term flicker severity Pst</source>
        <translation>Короткочасна доза флікера Pst</translation>
    </message>
    <message>
        <source>Long term flicker severity Plt</source>
        <translation>Довгочасна доза флікера Plt</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvVoltageBase</name>
    <message>
        <source>Phase-to-phase voltage</source>
        <translation>Лінійна напруга</translation>
    </message>
    <message>
        <source>Log according to global averaging (average value)</source>
        <translation>Реєструвати за глобальним усередненням (середнє значення)</translation>
    </message>
    <message>
        <source>Log waveforms after each averaging period</source>
        <translation>Реєструвати осцилограми після кожного періоду усереднення</translation>
    </message>
    <message>
        <source>Min/Max calculation period:</source>
        <translation>Період обчислення мін./макс.:</translation>
    </message>
    <message>
        <source>Log rapid voltage changes (RVC)</source>
        <translation>Реєструвати швидкі зміни напруги (RVC)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Гістерезис</translation>
    </message>
    <message>
        <source>%Un</source>
        <translation>%Un</translation>
    </message>
    <message>
        <source>Log waveforms and RMS 1/2</source>
        <translation>Реєструвати осцилограми і RMS 1/2</translation>
    </message>
    <message>
        <source>Log events</source>
        <translation>Реєструвати події</translation>
    </message>
    <message>
        <source>Voltage channel</source>
        <translation>Канал напруги</translation>
    </message>
    <message>
        <source>Swells</source>
        <translation>Перенапруги</translation>
    </message>
    <message>
        <source>Dips</source>
        <translation>Провали</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Переривання</translation>
    </message>
    <message>
        <source>N-PE voltage over limit</source>
        <translation>Напруга N-PE понад межу</translation>
    </message>
    <message>
        <source>Waveshape variations</source>
        <translation>Зміни форми сигналу</translation>
    </message>
    <message>
        <source>Hold-off time</source>
        <translation>Час блокування</translation>
    </message>
    <message>
        <source>Phase jumps</source>
        <translation>Стрибки фази</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Log L+/L- voltage</source>
        <translation>Реєструвати напругу L+/L-</translation>
    </message>
    <message>
        <source>Feature not supported by chosen analyzer</source>
        <translation>Функція не підтримується вибраним аналізатором</translation>
    </message>
    <message>
        <source>Log waveforms</source>
        <translation>Реєструвати осцилограми</translation>
    </message>
    <message>
        <source>Phase voltage</source>
        <translation>Фазна напруга</translation>
    </message>
    <message>
        <source>Phase voltage DC</source>
        <translation>Фазна напруга DC</translation>
    </message>
    <message>
        <source>Phase-to-phase voltage DC</source>
        <translation>Лінійна напруга DC</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>Vtl15CwvasAdditional</name>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Англійська (США)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Китайська традиційна</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Китайська спрощена</translation>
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
        <translation> макс. = </translation>
    </message>
    <message>
        <source> (min. hardware HWg required)</source>
        <translation> (потрібне апаратне забезпечення щонайменше HWg)</translation>
    </message>
</context>
<context>
    <name>Vtl::ConfigurationActionChoiceDialog</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Майстер налаштувань реєстрації</translation>
    </message>
    <message>
        <source>Start recording settings wizard for easy analyzer set up. Send settings to an analyzer and start a power study recording.</source>
        <translation>Запустіть майстер налаштувань реєстрації для простого налаштування аналізатора. Надішліть налаштування в аналізатор і розпочніть реєстрацію для дослідження мережі.</translation>
    </message>
    <message>
        <source>Advanced recording settings</source>
        <translation>Розширені налаштування реєстрації</translation>
    </message>
    <message>
        <source>Open recording settings window for advanced settings. Send settings to analyzer and start a power study recording.</source>
        <translation>Відкрийте вікно налаштувань реєстрації для розширених налаштувань. Надішліть налаштування в аналізатор і розпочніть реєстрацію для дослідження мережі.</translation>
    </message>
    <message>
        <source>Open settings file</source>
        <translation>Відкрити файл налаштувань</translation>
    </message>
    <message>
        <source>Open saved settings file. Send settings to an analyzer and start a power study recording.</source>
        <translation>Відкрийте збережений файл налаштувань. Надішліть налаштування в аналізатор і розпочніть реєстрацію для дослідження мережі.</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>Налаштування реєстрації</translation>
    </message>
    <message>
        <source>Use only advanced recording settings</source>
        <translation>Використовувати лише розширені налаштування реєстрації</translation>
    </message>
    <message>
        <source>The recording settings wizard is not available in this version of the program. Use the advanced recording settings.</source>
        <translation>Майстер налаштувань реєстрації недоступний у цій версії програми. Скористайтеся розширеними налаштуваннями реєстрації.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionDialog</name>
    <message>
        <source>NEW_VERSION_DIALOG_TITLE</source>
        <translation>Нова версія</translation>
    </message>
    <message>
        <source>NEW_VERSION_INFORMATION</source>
        <translation>Вийшла нова версія програми.</translation>
    </message>
    <message>
        <source>NEW_VERSION_QUESTION</source>
        <translation>Бажаєте встановити її зараз?</translation>
    </message>
    <message>
        <source>DONT_ASK_AGAIN_FOR_THIS_VERSION</source>
        <translation>Більше не запитувати для цієї версії</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationFailureDialog</name>
    <message>
        <source>NEW_VERSION__INSTALLATION_FAILURE_DIALOG_TITLE</source>
        <translation>Помилка оновлення програми</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_INFORMATION</source>
        <translation>Не вдалося оновити програму до нової версії.</translation>
    </message>
    <message>
        <source>NEW_VERSION_INSTALLTION_FAILURE_ADDITIONAL_INFORMATION</source>
        <translation>Якщо проблема не зникає, завантажте інсталятор з нашого вебсайту.</translation>
    </message>
</context>
<context>
    <name>Vtl::NewVersionInstallationHandler</name>
    <message>
        <source>DOWNLOADING_NEW_VERSION</source>
        <translation>Завантажується нова версія</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl::RegistrationTimeline</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupUpdateCheck</name>
    <message>
        <source>DOWNLOADING_FIRMWARE</source>
        <translation>Завантаження мікропрограми</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Vtl::StartupWindowDialog</name>
    <message>
        <source>Set up and recording</source>
        <translation>Налаштування і реєстрація</translation>
    </message>
    <message>
        <source>Set up an analyzer and start a power study recording.</source>
        <translation>Налаштуйте аналізатор і розпочніть реєстрацію для дослідження мережі.</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим реального часу</translation>
    </message>
    <message>
        <source>View waveforms, phasors and measurements values in real time.</source>
        <translation>Перегляд осцилограм, векторних діаграм і виміряних значень у реальному часі.</translation>
    </message>
    <message>
        <source>Get recorded data</source>
        <translation>Отримати зареєстровані дані</translation>
    </message>
    <message>
        <source>Get data from an analyzer. View results in plots and tables. Analyze and create reports.</source>
        <translation>Отримання даних з аналізатора. Перегляд результатів на графіках і в таблицях. Аналіз і створення звітів.</translation>
    </message>
    <message>
        <source>Open data file</source>
        <translation>Відкрити файл даних</translation>
    </message>
    <message>
        <source>Open a saved data file. View results in plots and tables. Analyze and create reports.</source>
        <translation>Відкриття збереженого файлу даних. Перегляд результатів на графіках і в таблицях. Аналіз і створення звітів.</translation>
    </message>
    <message>
        <source>Startup window</source>
        <translation>Початкове вікно</translation>
    </message>
    <message>
        <source>Select an action:</source>
        <translation>Виберіть дію:</translation>
    </message>
    <message>
        <source>Show this window during startup</source>
        <translation>Показувати це вікно під час запуску</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiAccessPointSettings</name>
    <message>
        <source>Settings:</source>
        <translation>Налаштування:</translation>
    </message>
    <message>
        <source>Network name (SSID)</source>
        <translation>Назва мережі (SSID)</translation>
    </message>
    <message>
        <source>Desired SSID of WiFi network broadcasted by the analyzer</source>
        <translation>Бажаний SSID мережі WiFi, яку транслює аналізатор</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новий пароль</translation>
    </message>
    <message>
        <source>Desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Бажаний пароль мережі WiFi, яку транслює аналізатор</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Підтвердьте пароль</translation>
    </message>
    <message>
        <source>Confirmation of desired password of WiFi network broadcasted by the analyzer</source>
        <translation>Підтвердження бажаного пароля мережі WiFi, яку транслює аналізатор</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Відновити типові</translation>
    </message>
    <message>
        <source>Restores default settings</source>
        <translation>Відновлює типові налаштування</translation>
    </message>
</context>
<context>
    <name>Vtl::WiFiSettings</name>
    <message>
        <source>WiFi Settings:</source>
        <translation>Налаштування WiFi:</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Точка доступу</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клієнт</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Discard changed settings</source>
        <translation>Скасувати змінені налаштування</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database</source>
        <translation>Зберегти налаштування в базі аналізаторів</translation>
    </message>
    <message>
        <source>Save settings to the analyzer database and send them to the analyzer</source>
        <translation>Зберегти налаштування в базі аналізаторів і надіслати їх в аналізатор</translation>
    </message>
    <message>
        <source>Feature not supported in current firmware version. Update the analyzer's firmware</source>
        <translation>Функція не підтримується поточною версією мікропрограми. Оновіть мікропрограму аналізатора</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizard</name>
    <message>
        <source>Recording settings wizard</source>
        <translation>Майстер налаштувань реєстрації</translation>
    </message>
    <message>
        <source>Triggering</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Please select recording trigger</source>
        <translation>Виберіть спосіб запуску реєстрації</translation>
    </message>
    <message>
        <source>Measurement interval</source>
        <translation>Інтервал вимірювання</translation>
    </message>
    <message>
        <source>Please select measurement interval</source>
        <translation>Виберіть інтервал вимірювання</translation>
    </message>
    <message>
        <source>&lt;b&gt;Remember!&lt;/b&gt; Lower measurement interval time will result in greater volume of registered data. If you plan long term recording consider setting higher measurement interval time.</source>
        <translation>&lt;b&gt;Пам'ятайте!&lt;/b&gt; Що коротший інтервал вимірювання, то більший обсяг зареєстрованих даних. Якщо плануєте тривалу реєстрацію, розгляньте можливість установити довший інтервал вимірювання.</translation>
    </message>
    <message>
        <source>Probes type</source>
        <translation>Тип датчиків</translation>
    </message>
    <message>
        <source>Please select probes type</source>
        <translation>Виберіть тип датчиків</translation>
    </message>
    <message>
        <source>[V]</source>
        <translation>[V]</translation>
    </message>
    <message>
        <source>Nominal voltage Un</source>
        <translation>Номінальна напруга Un</translation>
    </message>
    <message>
        <source>Please select nominal voltage Un value</source>
        <translation>Виберіть значення номінальної напруги Un</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Nominal frequency fn</source>
        <translation>Номінальна частота fn</translation>
    </message>
    <message>
        <source>Please select nominal frequency fn value</source>
        <translation>Виберіть значення номінальної частоти fn</translation>
    </message>
    <message>
        <source>Mains system</source>
        <translation>Система мережі</translation>
    </message>
    <message>
        <source>Please select mains system</source>
        <translation>Виберіть систему мережі</translation>
    </message>
    <message>
        <source>Recording schedule</source>
        <translation>Розклад реєстрації</translation>
    </message>
    <message>
        <source>Please set up recording schedule</source>
        <translation>Налаштуйте розклад реєстрації</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardAnalyzerPage</name>
    <message>
        <source>Analyzer</source>
        <translation>Аналізатор</translation>
    </message>
    <message>
        <source>Please select analyzer model</source>
        <translation>Виберіть модель аналізатора</translation>
    </message>
    <message>
        <source>Select analyzer:</source>
        <translation>Виберіть аналізатор:</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardFinalPage</name>
    <message>
        <source>Wizard summary</source>
        <translation>Підсумок майстра</translation>
    </message>
    <message>
        <source>What would you like to do with your configuration?</source>
        <translation>Що ви бажаєте зробити з конфігурацією?</translation>
    </message>
    <message>
        <source>Send settings</source>
        <translation>Надіслати налаштування</translation>
    </message>
    <message>
        <source>Send configuration to analyzer.</source>
        <translation>Надіслати конфігурацію в аналізатор.</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Зберегти налаштування</translation>
    </message>
    <message>
        <source>Save analyzer configuration to file.</source>
        <translation>Зберегти конфігурацію аналізатора у файл.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Розширені налаштування</translation>
    </message>
    <message>
        <source>Go to Advanced recording settings.</source>
        <translation>Перейти до розширених налаштувань реєстрації.</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::ConfigurationWizardPresetPage</name>
    <message>
        <source>Scenarios</source>
        <translation>Сценарії</translation>
    </message>
    <message>
        <source>Please select one of the predefined configuration</source>
        <translation>Виберіть одну з попередньо визначених конфігурацій</translation>
    </message>
    <message>
        <source>Select scenario:</source>
        <translation>Виберіть сценарій:</translation>
    </message>
    <message>
        <source>Select standard:</source>
        <translation>Виберіть стандарт:</translation>
    </message>
    <message>
        <source>Additional averaging period:</source>
        <translation>Додатковий період усереднення:</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Сценарій %1</translation>
    </message>
    <message>
        <source>Standard %1</source>
        <translation>Стандарт %1</translation>
    </message>
</context>
<context>
    <name>Vtl::wizards::PresetScenarioTable</name>
    <message>
        <source>All Parameters</source>
        <translation>Усі параметри</translation>
    </message>
    <message>
        <source>Data Logging (V, I, Hz, THD)</source>
        <translation>Реєстрація даних (V, I, Hz, THD)</translation>
    </message>
    <message>
        <source>Power Study / Energy Audit</source>
        <translation>Дослідження потужності / енергоаудит</translation>
    </message>
    <message>
        <source>Harmonics to Class A</source>
        <translation>Гармоніки за класом A</translation>
    </message>
    <message>
        <source>Power Quality to Class A</source>
        <translation>Якість електроенергії за класом A</translation>
    </message>
    <message>
        <source>Harmonics to Class S</source>
        <translation>Гармоніки за класом S</translation>
    </message>
    <message>
        <source>Power Quality to Class S</source>
        <translation>Якість електроенергії за класом S</translation>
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